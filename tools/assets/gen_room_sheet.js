// room-sheet.png: a small picture of every level room as the game draws it, in the room order, for
// looking over all levels at once; not shipped. Needs a built game:
//   node gen_room_sheet.js [path/to/animal-sudoku]     (default: ../../build-tests/app/animal-sudoku)
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { ROOT, REVIEW, BUILD, mkdirp, renderSvg, svgDoc, esc, levels } = require('./lib/util');

const game = path.resolve(process.argv[2] || path.join(ROOT, '..', '..', 'build-tests', 'app', 'animal-sudoku'));
const shots = path.join(BUILD, 'rooms');
mkdirp(shots);
const script = path.join(shots, 'script.txt');
fs.writeFileSync(script, 'step 45\n');

const rooms = levels().levels.map((l) => l.room).filter((r) => r.startsWith('rm_2x2_'));
const env = { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' };
for (const room of rooms)
  execFileSync(game, ['--script', script, '--screenshot', path.join(shots, room + '.png'), '--display', '1024x576', '--room', room],
    { env, stdio: ['ignore', 'ignore', 'inherit'] });

const w = 320, h = 180, label = 18, perRow = 5;
const W = perRow * (w + 8) + 8, H = Math.ceil(rooms.length / perRow) * (h + label + 8) + 8;
let s = `<rect width="${W}" height="${H}" fill="#f4f1ea"/>`;
rooms.forEach((room, i) => {
  const x = 8 + (i % perRow) * (w + 8), y = 8 + Math.floor(i / perRow) * (h + label + 8);
  const png = fs.readFileSync(path.join(shots, room + '.png')).toString('base64');
  s += `<text x="${x + 2}" y="${y + 13}" font-family="Andika" font-size="13" fill="#222">${i + 1}. ${esc(room.replace(/^rm_2x2_/, ''))}</text>`;
  s += `<image x="${x}" y="${y + label}" width="${w}" height="${h}" xlink:href="data:image/png;base64,${png}"/>`;
});
renderSvg(svgDoc(W, H, s), path.join(REVIEW, 'room-sheet.png'));
console.log(`room-sheet.png: ${rooms.length} level rooms`);
