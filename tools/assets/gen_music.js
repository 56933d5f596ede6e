// Our own music: "snd_music", a cheerful 16-bar loop (C major, 100 bpm), and the win jingle "snd_win".
// Written as MIDI here, played with FluidSynth and the FluidR3_GM sound font, encoded as Ogg Vorbis.
// The loop is seamless: the tune is rendered twice in a row and the second pass is cut out exactly,
// so its start already holds the ringing-out of the end, as it will when the game loops it.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { ASSETS, BUILD, mkdirp, oggSerial } = require('./lib/util');
const { writeMidi, note } = require('./lib/midi');

const SF2 = '/usr/share/sounds/sf2/FluidR3_GM.sf2';
const PPQ = 480, BPM = 100, RATE = 44100;
const BAR = 4 * PPQ;
mkdirp(BUILD);

const CHORDS = ['C', 'Am', 'F', 'G', 'C', 'Am', 'Dm', 'G', 'F', 'G', 'Em', 'Am', 'F', 'G', 'C', 'G'];
const TONES = { C: ['C3', 'E3', 'G3'], Am: ['A2', 'C3', 'E3'], F: ['F2', 'A2', 'C3'], G: ['G2', 'B2', 'D3'], Dm: ['D3', 'F3', 'A3'], Em: ['E3', 'G3', 'B3'] };
// melody: per bar a list of [note or '-', length in eighths]
const TUNE = [
  [['E5', 2], ['G5', 2], ['C6', 2], ['G5', 2]],
  [['A5', 3], ['G5', 1], ['E5', 4]],
  [['F5', 2], ['A5', 2], ['C6', 2], ['A5', 2]],
  [['G5', 3], ['F5', 1], ['D5', 4]],
  [['E5', 2], ['G5', 2], ['C6', 2], ['D6', 2]],
  [['E6', 3], ['D6', 1], ['C6', 2], ['A5', 2]],
  [['F5', 2], ['A5', 2], ['D6', 2], ['C6', 2]],
  [['B5', 4], ['G5', 4]],
  [['A5', 2], ['C6', 2], ['F5', 2], ['A5', 2]],
  [['G5', 2], ['B5', 2], ['D6', 4]],
  [['E5', 2], ['G5', 2], ['B5', 2], ['G5', 2]],
  [['A5', 3], ['G5', 1], ['E5', 2], ['C5', 2]],
  [['F5', 2], ['A5', 2], ['C6', 2], ['A5', 2]],
  [['G5', 2], ['F5', 2], ['E5', 2], ['D5', 2]],
  [['C5', 2], ['E5', 2], ['G5', 2], ['E5', 2]],
  [['D5', 2], ['G4', 2], ['B4', 2], ['D5', 2]],
];

function tune(passes) {
  const mel = [], chords = [], bass = [], perc = [];
  const on = (arr, t, n, len, vel, ch) => { arr.push({ t, type: 'on', ch, a: n, b: vel }, { t: t + len, type: 'off', ch, a: n }); };
  mel.push({ t: 0, type: 'prog', ch: 0, a: 12 }, { t: 0, type: 'cc', ch: 0, a: 7, b: 100 });   // marimba
  chords.push({ t: 0, type: 'prog', ch: 1, a: 24 }, { t: 0, type: 'cc', ch: 1, a: 7, b: 70 }); // nylon guitar
  bass.push({ t: 0, type: 'prog', ch: 2, a: 45 }, { t: 0, type: 'cc', ch: 2, a: 7, b: 90 });   // pizzicato strings
  perc.push({ t: 0, type: 'cc', ch: 9, a: 7, b: 45 });
  for (let p = 0; p < passes; p++) for (let b = 0; b < 16; b++) {
    const t0 = (p * 16 + b) * BAR;
    let t = t0;
    for (const [n, l] of TUNE[b]) { if (n !== '-') on(mel, t, note(n), l * PPQ / 2 - 20, 88, 0); t += l * PPQ / 2; }
    const tones = TONES[CHORDS[b]].map(note);
    // guitar: broken chord in eighths
    const pat = [0, 1, 2, 1, 0, 1, 2, 1];
    pat.forEach((k, i) => on(chords, t0 + i * PPQ / 2, tones[k] + 12, PPQ / 2, i % 4 ? 55 : 68, 1));
    on(bass, t0, tones[0] - 12, PPQ - 40, 90, 2);
    on(bass, t0 + 2 * PPQ, tones[2] - 12, PPQ - 40, 80, 2);
    for (let i = 0; i < 8; i++) on(perc, t0 + i * PPQ / 2, 70, PPQ / 4, i % 2 ? 35 : 50, 9); // maracas
  }
  return [mel, chords, bass, perc];
}

function render(mid, wav) {
  execFileSync('fluidsynth', ['-ni', '-q', '-g', '0.5', '-r', String(RATE), '-F', wav, SF2, mid], { stdio: ['ignore', 'ignore', 'inherit'] });
}

// music loop
const mid = path.join(BUILD, 'music.mid'), wav = path.join(BUILD, 'music2x.wav'), cut = path.join(BUILD, 'music.wav');
writeMidi(mid, tune(2), PPQ, BPM);
render(mid, wav);
const loopSamples = 16 * 4 * (60 / BPM) * RATE; // exact: 16 bars
execFileSync('sox', ['-R', wav, cut, 'trim', `${loopSamples}s`, `${loopSamples}s`, 'gain', '-n', '-3']);
mkdirp(path.join(ASSETS, 'sounds'));
execFileSync('oggenc', ['-Q', '-q', '3', '-s', oggSerial('snd_music'),
  '-o', path.join(ASSETS, 'sounds', 'snd_music.ogg'), cut]);

// win jingle: a rising arpeggio and a bright chord, about 1.8 s
{
  const ev = [{ t: 0, type: 'prog', ch: 0, a: 9 }, { t: 0, type: 'prog', ch: 1, a: 56 }]; // glockenspiel, trumpet
  const on = (t, n, len, vel, ch) => ev.push({ t, type: 'on', ch, a: note(n), b: vel }, { t: t + len, type: 'off', ch, a: note(n) });
  const q = PPQ / 2; // at 120 bpm below: an eighth is 0.25 s
  ['C5', 'E5', 'G5'].forEach((n, i) => { on(i * q * 0.6, n, q, 100, 0); on(i * q * 0.6, n, q * 0.6, 80, 1); });
  ['C6', 'E6', 'G6'].forEach((n) => on(q * 1.8, n, q * 3, 110, 0));
  ['C5', 'E5', 'G5'].forEach((n) => on(q * 1.8, n, q * 3, 90, 1));
  const jm = path.join(BUILD, 'win.mid'), jw = path.join(BUILD, 'win_raw.wav'), jc = path.join(BUILD, 'win.wav');
  writeMidi(jm, [ev], PPQ, 120);
  render(jm, jw);
  execFileSync('sox', ['-R', jw, jc, 'silence', '1', '0.01', '0.1%', 'trim', '0', '1.9', 'fade', 't', '0', '1.9', '0.5',
    'gain', '-n', '-1']);
  execFileSync('oggenc', ['-Q', '-q', '4', '-s', oggSerial('snd_win'), '-o', path.join(ASSETS, 'sounds', 'snd_win.ogg'),
    jc]);
}
console.log('music and jingle written');
