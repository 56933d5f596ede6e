// Level backgrounds: a calm flat landscape per habitat, with panels behind the texts that the level
// draws (animal names, timer line, "done in:"), light or dark to suit their colours.
// The rooms are 1024x576, but a view is as wide as the display's shape asks (768 at 4:3, 1344 at 21:9,
// 1376 at 3440x1440) and starts at the room's left edge, so each landscape runs on to 1376 beyond the room's
// right edge.
const path = require('path');
const { ASSETS, renderSvg, svgDoc, levels } = require('./lib/util');

const W = 1376, H = 576;
// The landscapes were first drawn 1344 wide; hills, scattered tufts, flakes and bubbles keep that spacing, so
// that the room's own part stays as it was.
const DRAWN_W = 1344;
// The names stand at x 586; their panel ends where the names region does (inside a 4:3 view).
const [NAMES_LEFT, , NAMES_RIGHT] = levels().regions.names;
const LIGHT = '#fff8e6';
// Text panels. They cover the text regions with one flat colour.
// Panels under the texts: names and timer light or dark to suit their colours. The "done in:" board
// is a picture of the kit (spr_doneboard), drawn only once a level is solved.
function panels(names, timer, edge) {
  const p = (x, y, w, h, c) => `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="18" fill="${c}" stroke="${edge}" stroke-width="3"/>`;
  return `<rect x="180" y="180" width="280" height="280" rx="20" fill="#ffffff" fill-opacity="0.35"/>` +
    `<rect x="503" y="180" width="82" height="280" rx="20" fill="#ffffff" fill-opacity="0.35"/>` +
    p(NAMES_LEFT - 8, 188, NAMES_RIGHT - NAMES_LEFT + 14, 270, names) + p(238, 48, 226, 58, timer);
}
const hills = (y, amp, c, phase = 0, n = 4) => {
  let d = `M0 ${H}L0 ${y}`;
  const step = DRAWN_W / n;
  for (let i = 0; i * step < W; i++) {
    const x0 = i * step, up = (i + phase) % 2 ? -amp : amp;
    d += `Q${x0 + step / 2} ${y - up} ${x0 + step} ${y}`;
  }
  return `<path d="${d}L${W} ${H}Z" fill="${c}"/>`;
};
const sun = (x, y, r, c) => `<circle cx="${x}" cy="${y}" r="${r + 18}" fill="${c}" fill-opacity="0.25"/><circle cx="${x}" cy="${y}" r="${r}" fill="${c}"/>`;
const cloud = (x, y, k = 1, c = '#ffffff') => `<g transform="translate(${x} ${y}) scale(${k})" fill="${c}"><ellipse cx="0" cy="0" rx="46" ry="20"/><ellipse cx="-26" cy="6" rx="30" ry="16"/><ellipse cx="30" cy="6" rx="32" ry="15"/><ellipse cx="4" cy="-14" rx="26" ry="18"/></g>`;
const pine = (x, y, h, c, trunk = '#4a3426') => `<rect x="${x - h * 0.04}" y="${y - h * 0.15}" width="${h * 0.08}" height="${h * 0.15}" fill="${trunk}"/>` +
  `<path d="M${x} ${y - h}L${x + h * 0.22} ${y - h * 0.55}H${x + h * 0.1}L${x + h * 0.3} ${y - h * 0.15}H${x - h * 0.3}L${x - h * 0.1} ${y - h * 0.55}H${x - h * 0.22}Z" fill="${c}"/>`;
const leafy = (x, y, h, c, trunk = '#6d4534') => `<rect x="${x - h * 0.05}" y="${y - h * 0.45}" width="${h * 0.1}" height="${h * 0.45}" fill="${trunk}"/>` +
  `<circle cx="${x}" cy="${y - h * 0.68}" r="${h * 0.3}" fill="${c}"/><circle cx="${x - h * 0.2}" cy="${y - h * 0.52}" r="${h * 0.2}" fill="${c}"/><circle cx="${x + h * 0.2}" cy="${y - h * 0.52}" r="${h * 0.2}" fill="${c}"/>`;
const acacia = (x, y, k, c, trunk) => `<g transform="translate(${x} ${y}) scale(${k})"><path d="M-4 0L-2 -60L-30 -90L-26 -94L0 -70L24 -96L28 -92L4 -60L6 0Z" fill="${trunk}"/><ellipse cx="0" cy="-100" rx="80" ry="16" fill="${c}"/><ellipse cx="-20" cy="-110" rx="50" ry="12" fill="${c}"/></g>`;
const cactus = (x, y, k, c) => `<g transform="translate(${x} ${y}) scale(${k})" fill="${c}"><rect x="-9" y="-80" width="18" height="80" rx="9"/><rect x="-30" y="-55" width="14" height="32" rx="7"/><rect x="-30" y="-30" width="30" height="12" rx="6"/><rect x="17" y="-65" width="14" height="30" rx="7"/><rect x="0" y="-42" width="31" height="12" rx="6"/></g>`;
const grassTufts = (y0, c, n = 30, seed = 1) => {
  let s = '', r = seed;
  const rnd = () => (r = (r * 9301 + 49297) % 233280) / 233280;
  for (let i = 0; i < n; i++) {
    const x = rnd() * DRAWN_W, y = y0 + rnd() * (H - y0);
    s += `<path d="M${x} ${y}l-6 -14l8 10l2 -16l4 16l8 -10l-6 14z" fill="${c}"/>`;
  }
  return s;
};
const snowflakes = (c, n, seed) => {
  let s = '', r = seed;
  const rnd = () => (r = (r * 9301 + 49297) % 233280) / 233280;
  for (let i = 0; i < n; i++) s += `<circle cx="${rnd() * DRAWN_W}" cy="${rnd() * H}" r="${2 + rnd() * 3}" fill="${c}" fill-opacity="0.8"/>`;
  return s;
};
const bubbles = (n, seed) => {
  let s = '', r = seed;
  const rnd = () => (r = (r * 9301 + 49297) % 233280) / 233280;
  for (let i = 0; i < n; i++) s += `<circle cx="${rnd() * DRAWN_W}" cy="${rnd() * H}" r="${3 + rnd() * 9}" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="2"/>`;
  return s;
};
const sky = (top, bottom) => `<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient></defs><rect width="${W}" height="${H}" fill="url(#sky)"/>`;

// The rules text scrolls over x 50 to 590 of the plain one: its first tree stands right of that.
const grassland = (treeX = 80) => sky('#8fd3ff', '#d8f1ff') + sun(120, 90, 44, '#ffd21f') + cloud(820, 90) + cloud(560, 60, 0.7) +
    cloud(1220, 120, 0.8) + hills(330, 40, '#9fdc6a', 1, 4) + hills(400, 30, '#7ccf5a', 0, 5) + hills(470, 20, '#5fb848', 1, 7) +
    grassTufts(420, '#4a9c3a', 52, 3) + leafy(treeX, 420, 150, '#3f9a46') + leafy(960, 440, 130, '#3f9a46') +
    leafy(1230, 430, 170, '#3f9a46');
const tundra = () => sky('#bfe3f2', '#eef8fb') + sun(120, 90, 36, '#ffe9a0') + cloud(850, 80, 0.8) +
    `<path d="M0 330L120 250L220 320L340 230L460 330L600 240L720 320L840 230L1024 330L1150 245L1260 320L1344 280L${W} 272V576H0Z" fill="#d7e6ee"/>` +
    `<path d="M120 250L150 270L170 262L200 300L220 320L240 305L280 270L340 230L310 270L270 300Z" fill="#ffffff" fill-opacity="0.6"/>` +
    hills(400, 20, '#b9c9a0', 0, 5) + hills(460, 16, '#a6b98a', 1, 7) + grassTufts(450, '#8aa06a', 40, 11);
const scenes = {
  bg_desert: () => sky('#ffd08a', '#ffe9c2') + sun(860, 110, 56, '#ffb02e') + cloud(150, 120, 0.9, '#fff3dc') +
    hills(360, 40, '#f3c27a', 0, 3) + hills(420, 30, '#e6a95a', 1, 4) + hills(490, 24, '#d38f45', 0, 5) +
    cactus(90, 470, 1.1, '#4f9a4a') + cactus(930, 500, 1.3, '#3f8a3c') + cactus(650, 520, 0.7, '#4f9a4a') +
    cactus(1180, 480, 1.0, '#4f9a4a') + cactus(1300, 530, 0.8, '#3f8a3c') + cloud(1250, 90, 0.7, '#fff3dc') +
    panels('#3a2410', LIGHT, '#7a4a1a'),
  bg_grassland: () => grassland() + panels(LIGHT, LIGHT, '#4a9c3a'),
  // The rules rooms show no level texts: the same landscape without the panels.
  bg_grassland_plain: () => grassland(680),
  bg_rainforest: () => `<rect width="${W}" height="${H}" fill="#0f4a2c"/>` +
    `<path d="M0 0H${W}V80Q1290 140 1200 70Q1110 130 1024 80Q900 130 800 70Q700 140 600 60Q500 140 400 70Q300 140 200 60Q100 130 0 80Z" fill="#1a6b3c"/>` +
    hills(430, 30, '#145c34', 0, 4) + hills(490, 24, '#0c3f24', 1, 6) +
    [60, 150, 880, 980, 1150, 1280].map((x, i) => `<rect x="${x}" y="0" width="${18 + i * 3}" height="${H}" fill="#3a2a1e"/>`).join('') +
    [[40, 180], [120, 300], [900, 220], [990, 360], [1170, 250], [1290, 150]].map(([x, y]) => `<ellipse cx="${x}" cy="${y}" rx="60" ry="22" fill="#2e8b4a"/><ellipse cx="${x + 30}" cy="${y + 30}" rx="50" ry="18" fill="#237a3e"/>`).join('') +
    `<path d="M480 0Q500 90 470 180" stroke="#2e8b4a" stroke-width="6" fill="none"/><path d="M850 0Q830 120 860 200" stroke="#2e8b4a" stroke-width="6" fill="none"/>` +
    panels('#0b2a18', '#0b2a18', '#2e8b4a'),
  bg_rainforest_light: () => sky('#bff0c8', '#e6fbe9') +
    `<path d="M0 0H${W}V90Q1290 150 1200 80Q1110 140 1024 90Q900 140 800 80Q700 150 600 70Q500 150 400 80Q300 150 200 70Q100 140 0 90Z" fill="#5cc46e"/>` +
    hills(440, 30, '#7fd37f', 0, 4) + hills(500, 24, '#5cbf66', 1, 6) +
    [60, 150, 880, 980, 1150, 1280].map((x, i) => `<rect x="${x}" y="0" width="${18 + i * 3}" height="${H}" fill="#8a6a4a"/>`).join('') +
    [[40, 180], [120, 300], [900, 220], [990, 360], [1170, 250], [1290, 150]].map(([x, y]) => `<ellipse cx="${x}" cy="${y}" rx="60" ry="22" fill="#3fae55"/><ellipse cx="${x + 30}" cy="${y + 30}" rx="50" ry="18" fill="#2f9a48"/>`).join('') +
    panels(LIGHT, LIGHT, '#2f9a48'),
  bg_savanna: () => sky('#ffc37a', '#ffe6b8') + sun(160, 120, 60, '#ff8a3d') +
    hills(380, 20, '#e9c46a', 0, 3) + hills(440, 16, '#dcae4a', 1, 4) + hills(500, 14, '#c99a38', 0, 6) +
    acacia(80, 440, 1.3, '#6a8a3a', '#5a3a22') + acacia(940, 430, 1.1, '#6a8a3a', '#5a3a22') + acacia(700, 380, 0.6, '#7a9a4a', '#6d4534') +
    acacia(1230, 450, 1.2, '#6a8a3a', '#5a3a22') +
    grassTufts(450, '#b98a2a', 30, 7) + panels(LIGHT, LIGHT, '#b07a2a'),
  bg_taiga: () => sky('#0e2a3a', '#1d4a5a') + `<circle cx="880" cy="90" r="34" fill="#f4f1d0"/>` +
    hills(420, 30, '#16392e', 0, 3) +
    [30, 90, 150, 870, 930, 990, 700, 640, 1100, 1170, 1240, 1310].map((x, i) => pine(x, 470 + (i % 3) * 20, 220 - (i % 3) * 40, i % 2 ? '#1f5a3a' : '#17492f')).join('') +
    hills(500, 20, '#0e2620', 1, 5) + snowflakes('#cfe6ee', 40, 5) +
    panels('#0c2430', '#0c2430', '#2f6a4a'),
  bg_temperateforest: () => `<rect width="${W}" height="${H}" fill="#2a4a2a"/>` + sky('#3d6b3a', '#25402a') +
    [40, 130, 900, 990, 700, 1150, 1260].map((x, i) => leafy(x, 480, 260 - (i % 2) * 50, i % 2 ? '#3f7a2f' : '#58902f', '#4a3020')).join('') +
    hills(480, 20, '#3a2a1a', 0, 4) + hills(520, 14, '#2a1e14', 1, 6) +
    panels('#1e2e14', '#1e2e14', '#7a9a3a'),
  bg_tundra: () => tundra() + panels(LIGHT, LIGHT, '#7a9aaa'),
  bg_tundra_plain: () => tundra(),
  bg_ice: () => sky('#a6dcf5', '#e4f6ff') + cloud(820, 80, 0.9) + cloud(120, 110, 0.7) +
    `<path d="M0 300L80 240L160 300L230 210L320 300H0Z" fill="#ffffff"/><path d="M700 300L790 220L860 280L940 200L1024 290L1110 230L1200 290L1290 215L1344 260L${W} 250V300Z" fill="#ffffff"/>` +
    `<rect y="300" width="${W}" height="276" fill="#6fc3e8"/>` +
    `<path d="M0 360H380L420 400H0Z" fill="#f4fbff"/><path d="M620 420H${W}V470H660Z" fill="#f4fbff"/><path d="M0 500H500L520 576H0Z" fill="#e8f6fc"/>` +
    panels(LIGHT, LIGHT, '#5aa8cf'),
  bg_ocean: () => sky('#3fb5e8', '#0f5d9a') +
    `<path d="M0 0H${W}V40Q1312 20 1280 40Q1248 60 1216 40Q1184 20 1152 40Q1120 60 1088 40Q1056 20 1024 40Q960 60 896 40Q832 20 768 40Q704 60 640 40Q576 20 512 40Q448 60 384 40Q320 20 256 40Q192 60 128 40Q64 20 0 40Z" fill="#9fe0ff" fill-opacity="0.6"/>` +
    hills(520, 20, '#e9d6a6', 0, 5) + bubbles(26, 9) +
    `<path d="M60 520Q40 440 70 380Q90 440 80 520Z" fill="#2fae6a"/><path d="M100 520Q110 430 90 360Q130 430 120 520Z" fill="#28995c"/>` +
    `<path d="M940 520Q920 450 960 400Q970 460 960 520Z" fill="#f08a9a"/><path d="M980 520Q990 440 970 390Q1010 440 1000 520Z" fill="#ff7a8a"/>` +
    `<path d="M1200 520Q1180 440 1210 380Q1230 440 1220 520Z" fill="#2fae6a"/><path d="M1240 520Q1250 430 1230 360Q1270 430 1260 520Z" fill="#28995c"/>` +
    panels(LIGHT, LIGHT, '#0f5d9a'),
};

const made = [];
for (const [name, fn] of Object.entries(scenes)) {
  renderSvg(svgDoc(W, H, fn()), path.join(ASSETS, 'backgrounds', name + '.png'));
  made.push(name);
}
console.log(`backgrounds: ${made.length}`);
