// Kit sprites: buttons, empty cell, erase indicator, region frame, play button, dialog panels, dialog buttons,
// and the icon of the fruit and vegetable game. Glyphs: Fluent UI System Icons; fruit: Fluent Emoji Flat.
const path = require('path');
const { ASSETS, renderSvg, svgDoc } = require('./lib/util');
const { ui, emoji } = require('./lib/fluent');
const { STAR } = require('./lib/tiles');

const out = (name) => path.join(ASSETS, 'sprites', name + '.png');
const made = [];
function save(name, w, h, frames, inner, defs = '') {
  renderSvg(svgDoc(w * frames, h, inner, defs), out(name));
  made.push(name);
}

// darker / lighter variants of a hex colour
function shade(hex, f) {
  const n = parseInt(hex.slice(1), 16);
  const ch = [(n >> 16) & 255, (n >> 8) & 255, n & 255].map((c) => Math.round(f < 0 ? c * (1 + f) : c + (255 - c) * f));
  return '#' + ch.map((c) => c.toString(16).padStart(2, '0')).join('');
}

// A glyph of the UI set, white, centred in a box of size s at (cx, cy).
function glyph(name, cx, cy, s, color = '#ffffff') {
  const g = ui(name);
  const k = s / g.width;
  return `<g transform="translate(${cx - s / 2} ${cy - s / 2}) scale(${k})" fill="${color}" color="${color}">${g.body}</g>`;
}

// A 64x64 push button at x: rounded square, darker base, glyph. pressed: sunk 3px and darker.
function button(x, color, glyphName, pressed = false, opts = {}) {
  const dy = pressed ? 3 : 0;
  const face = pressed ? shade(color, -0.18) : color;
  let s = `<rect x="${x + 3}" y="6" width="58" height="56" rx="14" fill="${shade(color, -0.4)}"/>`;
  s += `<rect x="${x + 3}" y="${3 + dy}" width="58" height="55" rx="14" fill="${face}"/>`;
  s += `<rect x="${x + 8}" y="${6 + dy}" width="48" height="14" rx="7" fill="#ffffff" fill-opacity="${pressed ? 0.12 : 0.22}"/>`;
  if (opts.ring) s += `<rect x="${x + 1.5}" y="${1.5 + dy}" width="61" height="58" rx="15" fill="none" stroke="${opts.ring}" stroke-width="3"/>`;
  s += glyph(glyphName, x + 32, 31 + dy, opts.size || 36, opts.glyphColor);
  if (opts.extra) s += `<g transform="translate(${x} ${dy})">${opts.extra}</g>`;
  return s;
}

const push = {
  spr_close: ['#e5484d', 'dismiss-24-filled'],
  spr_mir: ['#2aa7c9', 'weather-snowflake-24-filled'],
  spr_music: ['#8e4ec6', 'music-note-2-24-filled'],
  spr_next: ['#2f7fe0', 'arrow-right-24-filled'],
  spr_previous: ['#2f7fe0', 'arrow-left-24-filled'],
  spr_restart: ['#f08c1a', 'arrow-counterclockwise-24-filled'],
  spr_rgame: ['#30a46c', 'home-24-filled'],
  spr_credits: ['#12a594', 'info-24-filled'],
};
for (const [name, [c, g]] of Object.entries(push)) save(name, 64, 64, 2, button(0, c, g) + button(64, c, g, true));

save('spr_checkbtn', 64, 64, 2, button(0, '#30a46c', 'checkmark-24-filled', false, { size: 40 }) + button(64, '#30a46c', 'checkmark-24-filled', true, { size: 40 }));
save('spr_erase', 64, 64, 1, button(0, '#e0569b', 'eraser-24-filled'));
save('spr_paused', 64, 64, 3,
  button(0, '#2f7fe0', 'pause-24-filled') + button(64, '#2f7fe0', 'pause-24-filled', true) +
  button(128, '#ffb224', 'play-24-filled', false, { ring: '#ff6a00', size: 40 }));
save('spr_sound', 64, 64, 3,
  button(0, '#2f7fe0', 'speaker-2-24-filled') + button(64, '#2f7fe0', 'speaker-2-24-filled', true) +
  button(128, '#8b8d98', 'speaker-mute-24-filled'));

// Erase indicator, 96x96 with its origin at (16, 16), so that it stands around the 64x64 erase button:
// a thick orange ring in a yellow glow that swells and fades over its four frames, with white sparks
// running round it, clear in the middle so the button shows through.
{
  let s = '';
  [0, 1, 2, 3].forEach((f) => {
    const x0 = f * 96, k = [0, 1, 2, 1][f];
    const ring = (inset, w, c, op = 1) => `<rect x="${x0 + inset}" y="${inset}" width="${96 - 2 * inset}" height="${96 - 2 * inset}" rx="${26 - inset / 2}" fill="none" stroke="${c}" stroke-opacity="${op}" stroke-width="${w}"/>`;
    s += ring(8 - 2 * k, 12 + 4 * k, '#ffe14d', [0.55, 0.7, 0.85, 0.7][f]);
    s += ring(9, 10, '#ff6a00');
    s += ring(9, 3, '#fff3a0');
    for (let n = 0; n < 4; n++) {
      const a = (45 + n * 90 + f * 22.5) * Math.PI / 180;
      const cx = x0 + 48 + 41 * Math.cos(a), cy = 48 + 41 * Math.sin(a);
      s += `<circle cx="${cx.toFixed(1)}" cy="${cy.toFixed(1)}" r="6" fill="#ffffff" stroke="#d94f00" stroke-width="2.5"/>`;
    }
  });
  save('spr_erase_1', 96, 96, 4, s);
}

// The grid's four 2x2 regions: a frame round the grid and a cross between the regions, drawn over the
// cells (280x280 at (180, 180); the cells stand at 192 to 448). Dark with a light edge, so it shows on
// every tile colour.
{
  const line = (x1, y1, x2, y2) => `<path d="M${x1} ${y1}L${x2} ${y2}" stroke="#fff8e6" stroke-width="11" stroke-linecap="round"/>` +
    `<path d="M${x1} ${y1}L${x2} ${y2}" stroke="#3a2a5a" stroke-width="7" stroke-linecap="round"/>`;
  const s = `<rect x="8" y="8" width="264" height="264" rx="12" fill="none" stroke="#fff8e6" stroke-width="10"/>` +
    `<rect x="8" y="8" width="264" height="264" rx="12" fill="none" stroke="#3a2a5a" stroke-width="6"/>` +
    line(140, 12, 140, 268) + line(12, 140, 268, 140);
  save('spr_regions', 280, 280, 1, s);
}

// The board under "done in:" and the stored time, shown once a level is solved: near black, since
// pure red reaches 4.5:1 only on very dark grounds (at most 4:1 on white). 254x56 at (180, 506).
save('spr_doneboard', 254, 56, 1,
  '<rect x="1.5" y="1.5" width="251" height="53" rx="18" fill="#0e0f0c" stroke="#5a4a3a" stroke-width="3"/>');

// Empty cell: a soft, clearly empty tile with a dashed edge.
save('spr_empty', 64, 64, 1,
  '<rect x="1.5" y="1.5" width="61" height="61" rx="10" fill="#fffdf6" stroke="#b9a27a" stroke-width="2"/>' +
  '<rect x="6" y="6" width="52" height="52" rx="7" fill="none" stroke="#d9c9a6" stroke-width="2" stroke-dasharray="5 4"/>');

// Play button 160x160, four frames of a gentle pulse.
{
  let s = '';
  [1, 1.04, 1.08, 1.04].forEach((k, f) => {
    const cx = f * 160 + 80;
    s += `<g transform="translate(${cx} 80) scale(${k}) translate(-80 -80)">` +
      `<circle cx="80" cy="84" r="68" fill="#1b7a48"/><circle cx="80" cy="78" r="68" fill="#30a46c"/>` +
      `<circle cx="80" cy="78" r="60" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="5"/>` +
      `<path d="M62 46Q62 38 69 42L116 71Q123 76 116 81L69 110Q62 114 62 106Z" fill="#ffffff"/></g>`;
  });
  save('spr_play', 160, 160, 4, s);
}

// Dialog panels: a deep friendly blue for white text, light rim, a few stars at the corners.
function panel(w, h) {
  const r = Math.min(32, h / 5);
  return `<rect x="4" y="8" width="${w - 8}" height="${h - 10}" rx="${r}" fill="#1d2a6b"/>` +
    `<rect x="4" y="4" width="${w - 8}" height="${h - 10}" rx="${r}" fill="#2f44a8" stroke="#9fb3ff" stroke-width="4"/>` +
    `<rect x="14" y="14" width="${w - 28}" height="${h - 30}" rx="${r - 8}" fill="none" stroke="#ffffff" stroke-opacity="0.18" stroke-width="2"/>` +
    `<g transform="translate(16 14) scale(0.9)"><path d="${STAR}" fill="#ffd21f"/></g>` +
    `<g transform="translate(${w - 38} ${h - 40}) scale(0.9)"><path d="${STAR}" fill="#ffd21f"/></g>`;
}
save('spr_msg_big', 680, 420, 1, panel(680, 420));
save('spr_msg_wide', 680, 200, 1, panel(680, 200));
save('spr_msg_small', 400, 200, 1, panel(400, 200));
save('spr_msg_side', 320, 220, 1, panel(320, 220));

// Dialog buttons 120x48: saturated pill, white label drawn by the game on top.
// The label is white at the middle (60, 24): the face and its rim are dark enough for 4.5:1 and the shine
// stays above the label's line. The face starts 6 pixels down: in the extra room a second dialog's text
// runs down to just above the first one's button.
function pill(c) {
  return `<rect x="2" y="9" width="116" height="37" rx="18" fill="${shade(c, -0.4)}"/>` +
    `<rect x="2" y="6" width="116" height="37" rx="18" fill="${c}" stroke="${shade(c, -0.45)}" stroke-width="2.5"/>` +
    `<rect x="14" y="9" width="92" height="5" rx="2.5" fill="#ffffff" fill-opacity="0.2"/>`;
}
save('spr_btn_ok', 120, 48, 1, pill('#17752c'));
save('spr_btn_yes', 120, 48, 1, pill('#17752c'));
save('spr_btn_no', 120, 48, 1, pill('#b4232a'));

// Icon of "Plumbury Patch": a basket of fruit and vegetables on a sunny tile.
{
  const e = (n, x, y, s, rot = 0) => `<g transform="translate(${x} ${y}) rotate(${rot} ${s / 2} ${s / 2}) scale(${s / 32})">${emoji(n)}</g>`;
  const s = `<rect x="3" y="3" width="144" height="144" rx="32" fill="#7ccf5a"/><rect x="3" y="3" width="144" height="80" rx="32" fill="#a6e27a"/>` +
    `<circle cx="118" cy="32" r="16" fill="#ffd21f"/>` +
    e('carrot', 20, 14, 52, -20) + e('banana', 76, 12, 50, 10) + e('grapes', 48, 6, 48) +
    e('broccoli', 14, 40, 44) + e('red-apple', 88, 40, 44) + e('tomato', 56, 34, 40) +
    e('basket', 19, 48, 112);
  save('spr_ppatch', 150, 150, 1, s);
}

console.log(`kit: ${made.length} sprites`);
module.exports = { made };
