// How a spoken name ends and how loud it is, measured on the decoded samples (sox decodes to 32-bit float).
// ending: the RMS of the last 2 ms before the sound falls for good under -50 dBFS (the 2 ms that end at the
// last sample at or above -50 dBFS), in dB against the name's loudest 10 ms. A word that fades out ends far
// under its loudest part; a word cut off while still voiced ends within a few tens of dB of it.
const { execFileSync } = require('child_process');

const RATE = 44100;
const FLOOR = Math.pow(10, -50 / 20);

function decode(file) {
  const raw = execFileSync('sox', [file, '-t', 'f32', '-r', String(RATE), '-c', '1', '-'], { maxBuffer: 1 << 28 });
  return new Float32Array(raw.buffer, raw.byteOffset, raw.length / 4);
}

const db = (x) => 10 * Math.log10(Math.max(x, 1e-20));

function measure(x) {
  const sq = new Float64Array(x.length + 1);               // prefix sums of squares
  for (let i = 0; i < x.length; i++) sq[i + 1] = sq[i] + x[i] * x[i];
  const w10 = Math.round(RATE * 0.010), w2 = Math.round(RATE * 0.002);
  let loud = 0;
  for (let e = w10; e <= x.length; e++) loud = Math.max(loud, (sq[e] - sq[e - w10]) / w10);
  let last = x.length - 1;
  while (last >= 0 && Math.abs(x[last]) < FLOOR) last--;
  const end = last + 1, start = Math.max(0, end - w2);
  const tail = (sq[end] - sq[start]) / Math.max(1, end - start);
  let peak = 0;
  for (const v of x) peak = Math.max(peak, Math.abs(v));
  return {
    ending: db(tail) - db(loud),
    rms: db(sq[x.length] / x.length),
    peak: 20 * Math.log10(Math.max(peak, 1e-10)),
    seconds: x.length / RATE,
  };
}

module.exports = { decode, measure };
