// Minimal PNG reader (8-bit and paletted, non-interlaced): enough to check our own output files.
const fs = require('fs');
const zlib = require('zlib');

function readPng(file) {
  const b = fs.readFileSync(file);
  let p = 8, w, h, depth, type, plte = null, trns = null;
  const idat = [];
  while (p < b.length) {
    const len = b.readUInt32BE(p), t = b.toString('ascii', p + 4, p + 8), d = b.subarray(p + 8, p + 8 + len);
    if (t === 'IHDR') { w = d.readUInt32BE(0); h = d.readUInt32BE(4); depth = d[8]; type = d[9]; if (d[12]) throw new Error('interlaced PNG'); }
    else if (t === 'PLTE') plte = d; else if (t === 'tRNS') trns = d; else if (t === 'IDAT') idat.push(d);
    p += 12 + len;
  }
  const ch = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
  if (depth === 16) throw new Error('16-bit PNG not supported');
  const bpp = Math.max(1, (ch * depth) >> 3), stride = (w * ch * depth + 7) >> 3;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const cur = Buffer.alloc(stride), prev = Buffer.alloc(stride);
  const rgba = Buffer.alloc(w * h * 4);
  for (let y = 0; y < h; y++) {
    const f = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= bpp ? cur[i - bpp] : 0, up = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
      let v = line[i];
      if (f === 1) v += a; else if (f === 2) v += up; else if (f === 3) v += (a + up) >> 1;
      else if (f === 4) { const pp = a + up - c, pa = Math.abs(pp - a), pb = Math.abs(pp - up), pc = Math.abs(pp - c); v += pa <= pb && pa <= pc ? a : pb <= pc ? up : c; }
      cur[i] = v & 255;
    }
    for (let x = 0; x < w; x++) {
      let r, g, bl, al = 255;
      const sample = (k) => { const bit = (x * ch + k) * depth; return depth === 8 ? cur[bit >> 3] : (cur[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1); };
      if (type === 3) { const i = sample(0); r = plte[i * 3]; g = plte[i * 3 + 1]; bl = plte[i * 3 + 2]; if (trns && i < trns.length) al = trns[i]; }
      else if (type === 0 || type === 4) { r = g = bl = depth === 8 ? sample(0) : sample(0) * 255 / ((1 << depth) - 1); if (type === 4) al = sample(1); }
      else { r = sample(0); g = sample(1); bl = sample(2); if (type === 6) al = sample(3); }
      rgba.set([r, g, bl, al], (y * w + x) * 4);
    }
    cur.copy(prev);
  }
  return { width: w, height: h, data: rgba };
}

module.exports = { readPng };
