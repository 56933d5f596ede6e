// A tiny Standard MIDI File writer: enough for our own tunes (notes, programs, tempo, volume).
const fs = require('fs');

const vlq = (n) => { const b = [n & 0x7f]; while ((n >>= 7)) b.unshift((n & 0x7f) | 0x80); return b; };

// events: {t (ticks), type: 'on'|'off'|'prog'|'cc', ch, a, b}
function track(events, tempoUs) {
  const evs = events.slice().sort((x, y) => x.t - y.t || (x.type === 'off' ? -1 : 1));
  const out = [];
  if (tempoUs) out.push(0, 0xff, 0x51, 3, (tempoUs >> 16) & 255, (tempoUs >> 8) & 255, tempoUs & 255);
  let last = 0;
  for (const e of evs) {
    out.push(...vlq(e.t - last)); last = e.t;
    if (e.type === 'on') out.push(0x90 | e.ch, e.a, e.b);
    else if (e.type === 'off') out.push(0x80 | e.ch, e.a, 0);
    else if (e.type === 'prog') out.push(0xc0 | e.ch, e.a);
    else if (e.type === 'cc') out.push(0xb0 | e.ch, e.a, e.b);
  }
  out.push(0, 0xff, 0x2f, 0);
  const len = out.length;
  return Buffer.from([0x4d, 0x54, 0x72, 0x6b, (len >>> 24) & 255, (len >> 16) & 255, (len >> 8) & 255, len & 255, ...out]);
}

function writeMidi(file, tracks, ppq, bpm) {
  const head = Buffer.from([0x4d, 0x54, 0x68, 0x64, 0, 0, 0, 6, 0, 1, 0, tracks.length + 1, (ppq >> 8) & 255, ppq & 255]);
  const tempo = track([], Math.round(60000000 / bpm));
  fs.writeFileSync(file, Buffer.concat([head, tempo, ...tracks.map((t) => track(t))]));
}

// Note names like "C4", "F#3", "Bb4" to MIDI numbers.
function note(n) {
  const m = /^([A-G])(#|b)?(-?\d)$/.exec(n);
  const base = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 }[m[1]] + (m[2] === '#' ? 1 : m[2] === 'b' ? -1 : 0);
  return base + 12 * (Number(m[3]) + 1);
}

module.exports = { writeMidi, note };
