// Animal name sounds: Festival speaks each drawn name with the HTS voice cmu_us_slt_arctic_hts (a US
// English woman's voice, a little slower than its default), sox trims the silence, fades the word in and out,
// resamples to 44.1 kHz and brings every name to the same RMS level, oggenc writes Ogg Vorbis. Some names
// are respelled so that the speech engine says them right; `node gen_sounds.js --phonemes` lists what it will say.
// The names are made loud here; how loud the music plays under them is set in the game's mixer
// (platform/sdl/audio.cpp).
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const { ROOT, ASSETS, BUILD, mkdirp, animalList, oggSerial } = require('./lib/util');
const { decode, measure } = require('./lib/ending');

// respellings for the speech engine only (the game shows the real names)
const SAY = {
  tapir: 'taper',
  stingray: 'sting ray',
};
const VOICE = '(voice_cmu_us_slt_arctic_hts)';
const SLOWER = `(set! hts_engine_params (append hts_engine_params '(("-r" 0.9))))`; // 10 % slower
const TARGET_RMS = -18;   // dBFS, every name
const PEAK_LIMIT = -1;    // dBFS; a name whose peaks would pass this is limited, not made quieter

// -R: repeatable (sox seeds its dither with a fixed number), so that a rebuild makes the same bytes
const sox = (...a) => execFileSync('sox', ['-R', ...a], { stdio: ['ignore', 'pipe', 'pipe'] });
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
// A word keeps its natural release: the silence is trimmed only where the voice is under TRIM_AT (the
// synthesiser's own noise floor lies under it, the softest releases, such as the t of "goat", over it). Then
// it fades in over FADE_IN and out over the shortest of FADE_OUTS after which the decoded name ends at least
// ENDING dB under its loudest 10 ms (lib/ending.js; tests/assets holds every name to 35 dB, the 2 dB more
// leave room for another decoder), so that no name stops on a vertical edge.
const TRIM_AT = '-62d';                          // sox silence threshold, dB under full scale
const FADE_IN = 0.005;                           // s, half-sine
const FADE_OUTS = [0.02, 0.03, 0.04, 0.06, 0.09, 0.12, 0.16, 0.2]; // s; falls evenly in dB (sox's logarithmic fade)
const ENDING = -37;
const LEAD_IN = 0.06, TAIL = 0.12;               // s of silence before and after the word
const made = [];
for (const a of names) {
  const text = SAY[a.key] || a.name;
  const raw = path.join(BUILD, a.key + '_raw.wav'), cut = path.join(BUILD, a.key + '_cut.wav'), wav = path.join(BUILD, a.key + '.wav');
  const ogg = path.join(ASSETS, 'sounds', a.sound + '.ogg');
  // the text goes in on standard input, never through a shell
  execFileSync('text2wave', ['-eval', VOICE, '-eval', SLOWER, '-o', raw], { input: text + '\n', stdio: ['pipe', 'ignore', 'ignore'] });
  let m;
  for (const fadeOut of FADE_OUTS) {
    // the fade out is made as a fade in of the reversed word (the trimmed length is not known before)
    sox(raw, '-r', '44100', '-c', '1', '-b', '16', cut, 'highpass', '60', 'rate', '-v', '44100',
      'silence', '1', '0.005', TRIM_AT, 'fade', 'h', String(FADE_IN),
      'reverse', 'silence', '1', '0.005', TRIM_AT, 'fade', 'l', String(fadeOut), 'reverse',
      'pad', String(LEAD_IN), String(TAIL));
    // same RMS for every name; where that would push the peaks past the limit, sox's limiter (vol with a
    // limiter gain) holds them under full scale and the last 1 dB of gain is taken off again
    const l = levels(cut), gain = TARGET_RMS - l.rms;
    if (l.peak + gain <= PEAK_LIMIT) sox(cut, wav, 'gain', gain.toFixed(2));
    else sox(cut, wav, 'vol', `${(gain - PEAK_LIMIT).toFixed(2)}dB`, '0.05', 'gain', String(PEAK_LIMIT));
    execFileSync('oggenc', ['-Q', '-q', '4', '-s', oggSerial(a.sound), '-o', ogg, wav]);
    m = { name: a.name, fadeOut, ...measure(decode(ogg)) };
    if (m.ending <= ENDING) break;
  }
  made.push(m);
}
made.sort((x, y) => y.ending - x.ending);
console.log(`sounds: ${names.length} animal names; the worst endings (dB under the loudest 10 ms, fade out s):`);
for (const m of made.slice(0, 5)) console.log(`  ${m.name}: ${m.ending.toFixed(1)} dB, ${m.fadeOut} s`);
const bad = made.filter((m) => m.ending > ENDING);
if (bad.length) { console.error(`names that still end loud: ${bad.map((m) => m.name).join(', ')}`); process.exit(1); }
// What each sound says, as it was spoken: the manifest's `says`, which the level checks hold against
// each slot's drawn name.
const spoken = Object.fromEntries(names.map((a) => [a.sound, a.name]));
require('fs').writeFileSync(path.join(ROOT, 'spoken.json'), JSON.stringify(spoken, null, 1) + '\n');
