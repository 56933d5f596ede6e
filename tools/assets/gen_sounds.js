// Animal name sounds: Festival speaks each drawn name with the HTS voice cmu_us_slt_arctic_hts (a US
// English woman's voice, a little slower than its default), sox trims the silence, resamples to 44.1 kHz
// and brings every name to the same RMS level, oggenc writes Ogg Vorbis. Some names are respelled so
// that the speech engine says them right; `node gen_sounds.js --phonemes` lists what it will say.
// The names are made loud here; how loud the music plays under them is set in the game's mixer
// (platform/sdl/audio.cpp).
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const { ROOT, ASSETS, BUILD, mkdirp, animalList } = require('./lib/util');

// respellings for the speech engine only (the game shows the real names)
const SAY = {
  tapir: 'taper',
  stingray: 'sting ray',
};
const VOICE = '(voice_cmu_us_slt_arctic_hts)';
const SLOWER = `(set! hts_engine_params (append hts_engine_params '(("-r" 0.9))))`; // 10 % slower
const TARGET_RMS = -18;   // dBFS, every name
const PEAK_LIMIT = -1;    // dBFS; a name whose peaks would pass this is limited, not made quieter

const sox = (...a) => execFileSync('sox', a, { stdio: ['ignore', 'pipe', 'pipe'] });
// RMS and peak level of a sound file in dBFS, as `sox FILE -n stats` prints them
function levels(file) {
  const out = spawnSync('sox', [file, '-n', 'stats'], { encoding: 'utf8' }).stderr;
  const get = (label) => parseFloat(out.match(new RegExp(label + '\\s+(-?[\\d.]+)'))[1]);
  return { rms: get('RMS lev dB'), peak: get('Pk lev dB') };
}

const args = process.argv.slice(2);
mkdirp(BUILD);
mkdirp(path.join(ASSETS, 'sounds'));
const names = animalList();
if (args[0] === '--phonemes') {
  // one Festival run prints the phones of every name
  const scm = [VOICE, ...names.map((a) => {
    const text = (SAY[a.key] || a.name).replace(/["\\]/g, '');
    return `(format t "%s\\t%s\\t%l\\n" "${a.name}" "${text}" (mapcar item.name (utt.relation.items (utt.synth (Utterance Text "${text}")) 'Segment)))`;
  })].join('\n');
  console.log(execFileSync('festival', ['--pipe'], { input: scm, stdio: ['pipe', 'pipe', 'ignore'] }).toString()
    .replace(/"pau" ?|["()]/g, '').trim());
  process.exit(0);
}
for (const a of names) {
  const text = SAY[a.key] || a.name;
  const raw = path.join(BUILD, a.key + '_raw.wav'), cut = path.join(BUILD, a.key + '_cut.wav'), wav = path.join(BUILD, a.key + '.wav');
  // the text goes in on standard input, never through a shell
  execFileSync('text2wave', ['-eval', VOICE, '-eval', SLOWER, '-o', raw], { input: text + '\n', stdio: ['pipe', 'ignore', 'ignore'] });
  // trim silence at both ends, leave 60 ms lead-in and 120 ms tail
  sox(raw, '-r', '44100', '-c', '1', '-b', '16', cut, 'highpass', '60',
    'silence', '1', '0.02', '0.5%', 'reverse', 'silence', '1', '0.02', '0.5%', 'reverse',
    'pad', '0.06', '0.12', 'rate', '-v', '44100');
  // same RMS for every name; where that would push the peaks past the limit, sox's limiter (vol with a
  // limiter gain) holds them under full scale and the last 1 dB of gain is taken off again
  const l = levels(cut), gain = TARGET_RMS - l.rms;
  if (l.peak + gain <= PEAK_LIMIT) sox(cut, wav, 'gain', gain.toFixed(2));
  else sox(cut, wav, 'vol', `${(gain - PEAK_LIMIT).toFixed(2)}dB`, '0.05', 'gain', String(PEAK_LIMIT));
  execFileSync('oggenc', ['-Q', '-q', '4', '-o', path.join(ASSETS, 'sounds', a.sound + '.ogg'), wav]);
}
// What each sound says, as it was spoken: the manifest's `says`, which the level checks hold against
// each slot's drawn name.
const spoken = Object.fromEntries(names.map((a) => [a.sound, a.name]));
require('fs').writeFileSync(path.join(ROOT, 'spoken.json'), JSON.stringify(spoken, null, 1) + '\n');
console.log(`sounds: ${names.length} animal names`);
