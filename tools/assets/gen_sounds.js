// Animal name sounds: espeak-ng speaks each drawn name (American English, unhurried), sox trims,
// normalises and resamples to 44.1 kHz, oggenc writes Ogg Vorbis. Some names are respelled so
// that the speech engine says them right; `node gen_sounds.js --phonemes` lists what it will say.
const path = require('path');
const { execFileSync } = require('child_process');
const { ASSETS, BUILD, mkdirp, animalList } = require('./lib/util');

// respellings for the speech engine only (the game shows the real names)
const SAY = {
  okapi: 'oh kahpee',
  civet: 'sivvit',
  tapir: 'taper',
  bactriancamel: 'Bactrian camel',
  wanderingalbatross: 'wandering albatross',
  hoopoe: 'hoopoo',
};
const VOICE = ['-v', 'en-us', '-s', '135', '-p', '55', '-a', '160', '-g', '3'];

const args = process.argv.slice(2);
mkdirp(BUILD);
mkdirp(path.join(ASSETS, 'sounds'));
for (const a of animalList()) {
  const text = SAY[a.key] || a.name;
  if (args[0] === '--phonemes') {
    const ph = execFileSync('espeak-ng', [...VOICE, '-q', '-x', text]).toString().trim();
    console.log(`${a.name.padEnd(22)} ${text.padEnd(22)} ${ph}`);
    continue;
  }
  const raw = path.join(BUILD, a.key + '_raw.wav'), wav = path.join(BUILD, a.key + '.wav');
  execFileSync('espeak-ng', [...VOICE, '-w', raw, text]);
  // trim silence at both ends, leave 60 ms lead-in and 120 ms tail, normalise to -1 dBFS
  execFileSync('sox', [raw, '-r', '44100', '-c', '1', wav,
    'silence', '1', '0.02', '0.5%', 'reverse', 'silence', '1', '0.02', '0.5%', 'reverse',
    'pad', '0.06', '0.12', 'gain', '-n', '-1', 'rate', '-v', '44100']);
  execFileSync('oggenc', ['-Q', '-q', '4', '-o', path.join(ASSETS, 'sounds', a.sound + '.ogg'), wav]);
}
if (args[0] !== '--phonemes') console.log(`sounds: ${animalList().length} animal names`);
