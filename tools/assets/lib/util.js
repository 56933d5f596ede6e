// Small helpers shared by the build scripts.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const ROOT = path.resolve(__dirname, '..');            // tools/assets
// assets/, or the folder `build.sh --verify` rebuilds into
const ASSETS = process.env.ASSET_OUT ? path.resolve(process.env.ASSET_OUT) : path.resolve(ROOT, '..', '..', 'assets');
// where the contact sheets and the room sheet go: tools/assets/, or beside a verify build
const REVIEW = process.env.REVIEW_OUT ? path.resolve(process.env.REVIEW_OUT) : ROOT;
const BUILD = path.join(ROOT, 'build');                 // scratch files, not kept

function mkdirp(d) { fs.mkdirSync(d, { recursive: true }); }

// Render an SVG string to a PNG file with rsvg-convert; size: the PNG's width and height in pixels when
// not the SVG's own.
function renderSvg(svg, pngFile, size) {
  mkdirp(BUILD);
  mkdirp(path.dirname(pngFile));
  const svgFile = path.join(BUILD, path.basename(pngFile, '.png') + '.svg');
  fs.writeFileSync(svgFile, svg);
  const scale = size ? ['-w', String(size), '-h', String(size)] : [];
  execFileSync('rsvg-convert', ['--format=png', ...scale, '-o', pngFile, svgFile]);
  return pngFile;
}

function svgDoc(w, h, inner, defs = '') {
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">` +
    (defs ? `<defs>${defs}</defs>` : '') + inner + '</svg>';
}

const esc = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

function readJson(f) { return JSON.parse(fs.readFileSync(f, 'utf8')); }

function levels() { return readJson(path.join(ROOT, 'level_colours.json')); }

// Every distinct animal (by sound name) of the levels, with its drawn name, in level order.
function animalList() {
  const seen = new Map();
  for (const lv of levels().levels) for (const a of lv.animals) {
    if (!seen.has(a.sound)) seen.set(a.sound, { sound: a.sound, sprite: a.sprite, name: a.name, key: a.sound.slice(4), rooms: [] });
    seen.get(a.sound).rooms.push(lv.room);
  }
  return [...seen.values()];
}

// A fixed Ogg stream serial number for each sound (oggenc picks a random one), so that a rebuild makes the
// same bytes.
function oggSerial(name) {
  let h = 2166136261;                                   // FNV-1a
  for (const c of name) h = Math.imul(h ^ c.charCodeAt(0), 16777619) >>> 0;
  return String(h & 0x7fffffff);
}

module.exports = {
  ROOT, ASSETS, REVIEW, BUILD, oggSerial, mkdirp, renderSvg, svgDoc, esc, readJson, levels, animalList };
