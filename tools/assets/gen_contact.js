// Contact sheets for looking over the art: contact-sheet.png (every level's four animals, frame 0 at their
// real 64 px, as a child sees them beside the grid)
// and contact-sheet-2.png (all five frames of a few animals, and every kit sprite).
const fs = require('fs');
const path = require('path');
const { REVIEW, ASSETS, renderSvg, svgDoc, esc, levels, readJson, animalList } = require('./lib/util');

const dataUri = (f) => 'data:image/png;base64,' + fs.readFileSync(f).toString('base64');
const img = (f, x, y, w, h, sx, sw, sh) =>
  // show the part [sx, sx+sw) of a strip, scaled to w x h
  `<svg x="${x}" y="${y}" width="${w}" height="${h}" viewBox="${sx} 0 ${sw} ${sh}"><image width="${fs.existsSync(f) ? pngSize(f)[0] : sw}" height="${sh}" xlink:href="${dataUri(f)}"/></svg>`;
function pngSize(f) { const b = fs.readFileSync(f); return [b.readUInt32BE(16), b.readUInt32BE(20)]; }
const txt = (x, y, s, size = 15, anchor = 'middle', weight = 'normal') =>
  `<text x="${x}" y="${y}" font-family="Andika" font-size="${size}" font-weight="${weight}" text-anchor="${anchor}" fill="#222">${esc(s)}</text>`;

function sheet1() {
  const lv = levels().levels.filter((l) => l.animals.length);
  const cell = 92, perRow = 3, blockW = 4 * cell + 20, blockH = 124;
  const W = perRow * blockW + 20, H = Math.ceil(lv.length / perRow) * blockH + 20;
  let s = `<rect width="${W}" height="${H}" fill="#f4f1ea"/>`;
  lv.forEach((l, i) => {
    const bx = 10 + (i % perRow) * blockW, by = 10 + Math.floor(i / perRow) * blockH;
    s += `<rect x="${bx}" y="${by}" width="${blockW - 12}" height="${blockH - 10}" rx="10" fill="#fff" stroke="#ddd"/>`;
    s += txt(bx + 10, by + 20, l.room.replace(/^rm_(2x2|5ir)_\d+_/, ''), 14, 'start', 'bold');
    l.animals.forEach((a, k) => {
      const f = path.join(ASSETS, 'sprites', a.sprite + '.png');
      s += img(f, bx + 22 + k * cell, by + 28, 64, 64, 0, 64, 64);
      s += txt(bx + 22 + k * cell + 32, by + 108, a.name, a.name.length > 14 ? 10 : 12);
    });
  });
  renderSvg(svgDoc(W, H, s), path.join(REVIEW, 'contact-sheet.png'));
}

function sheet2() {
  const m = readJson(path.join(ASSETS, 'manifest.json'));
  const sample = ['spr_arcticfox', 'spr_snowyowl', 'spr_polarbear', 'spr_gecko', 'spr_blackwidowspider', 'spr_orca'];
  const animals = new Set(animalList().map((a) => a.sprite));
  const kit = Object.keys(m.sprites).filter((k) => !animals.has(k) && !k.startsWith('bg_'));
  let y = 10, s = '';
  const W = 1400;
  for (const k of sample) {
    const e = m.sprites[k];
    s += txt(10, y + 40, k, 15, 'start');
    for (let f = 0; f < 5; f++) s += img(path.join(ASSETS, e.file), 200 + f * 140, y, 128, 128, f * 64, 64, 64);
    y += 140;
  }
  let x = 10; let rowH = 0;
  y += 10;
  for (const k of kit) {
    const e = m.sprites[k];
    const sc = e.width > 300 ? 0.5 : 1;
    const w = e.width * e.frames * sc, h = e.height * sc;
    if (x + Math.max(w, 160) > W) { x = 10; y += rowH + 30; rowH = 0; }
    s += `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="#7a8a9a"/>`;
    s += img(path.join(ASSETS, e.file), x, y, w, h, 0, e.width * e.frames, e.height);
    s += txt(x, y + h + 18, `${k} (${e.frames})`, 14, 'start');
    x += Math.max(w, 160) + 20; rowH = Math.max(rowH, h);
  }
  y += rowH + 40;
  renderSvg(svgDoc(W, y, `<rect width="${W}" height="${y}" fill="#f4f1ea"/>` + s), path.join(REVIEW, 'contact-sheet-2.png'));
}

sheet1();
if (fs.existsSync(path.join(ASSETS, 'manifest.json'))) sheet2();
console.log('contact sheets written');
