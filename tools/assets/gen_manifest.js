// Fonts, licence texts, assets/manifest.json and assets/LICENSES.md.
const fs = require('fs');
const path = require('path');
const { ROOT, ASSETS, mkdirp, readJson, animalList } = require('./lib/util');
const { recipes } = require('./lib/animals');

const NM = path.join(ROOT, 'node_modules');
const pkg = (n) => JSON.parse(fs.readFileSync(path.join(NM, n, 'package.json'), 'utf8')).version;
const V = { emoji: pkg('@iconify-json/fluent-emoji-flat'), ui: pkg('@iconify-json/fluent'), atlas: pkg('world-atlas'), geo: pkg('d3-geo'), topo: pkg('topojson-client') };
const EMOJI_SRC = `Fluent Emoji Flat by Microsoft (npm @iconify-json/fluent-emoji-flat ${V.emoji})`;
const UI_SRC = `Fluent UI System Icons by Microsoft (npm @iconify-json/fluent ${V.ui})`;
const OWN = 'own work (Animal Sudoku)';

// ---- fonts
const FONT_DIR = '/usr/share/fonts/truetype/andika';
mkdirp(path.join(ASSETS, 'fonts'));
for (const face of ['Regular', 'Bold'])
  fs.copyFileSync(path.join(FONT_DIR, `Andika-${face}.ttf`), path.join(ASSETS, 'fonts', `Andika-${face}.ttf`));
// the OFL text as Debian ships it inside the package's copyright file
{
  const c = fs.readFileSync('/usr/share/doc/fonts-sil-andika/copyright', 'utf8').split('\n');
  const start = c.findIndex((l) => l.startsWith(' This Font Software is Copyright'));
  const end = c.findIndex((l, i) => i > start && l.includes('OTHER DEALINGS IN THE FONT SOFTWARE.'));
  const ofl = c.slice(start, end + 1).map((l) => (l.trim() === '.' ? '' : l.replace(/^ /, ''))).join('\n') + '\n';
  fs.writeFileSync(path.join(ASSETS, 'fonts', 'OFL.txt'), ofl);
}
const fontSource = (face) => `Andika ${face} 6.101 by SIL International (Debian package fonts-sil-andika), unchanged`;
const FONT_LIC = 'OFL-1.1 (fonts/OFL.txt)';
// Sizes in points for TTF_OpenFont (= pixels at 72 dpi). The game sets lines 1.25 em apart,
// which is what limits the dialog fonts: the texts end in four empty lines and are centred.
const fonts = {
  fnt_names: 18,      // "American black bear" at x 586 ends at x 756, inside its panel and a 4:3 view
  fnt_rules: 20,      // widest rules line 529 px (x 50 to 579, left of the rules room's play button); lines 30 px apart
  fnt_text_mic: 15,   // how-to-play: 16 lines + 4 empty, line skip 19 px, inside the 420 px panel above its button
  fnt_text_micut: 16, // 314 px wide dialogs
  fnt_text_mediu: 26, // "You did it!"
};
// The dialog buttons' white labels are drawn in fnt_text_mic; its thin regular strokes never reached full white
// on the green face, the bold ones do.
const BOLD = new Set(['fnt_text_mic']);

// ---- licence texts
const L = path.join(ASSETS, 'licenses');
mkdirp(L);
const MIT = (who) => `MIT License\n\nCopyright (c) ${who}\n\nPermission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.
`;
fs.writeFileSync(path.join(L, 'MIT-fluent-emoji.txt'), 'Fluent Emoji (https://github.com/microsoft/fluentui-emoji)\n\n' + MIT('Microsoft Corporation.'));
fs.writeFileSync(path.join(L, 'MIT-fluentui-system-icons.txt'), 'Fluent UI System Icons (https://github.com/microsoft/fluentui-system-icons)\n\n' + MIT('2020 Microsoft Corporation'));
for (const [p, f] of [['world-atlas', 'ISC-world-atlas.txt'], ['d3-geo', 'ISC-d3-geo.txt'], ['topojson-client', 'ISC-topojson-client.txt']])
  fs.writeFileSync(path.join(L, f), `${p} ${pkg(p)}\n\n` + fs.readFileSync(path.join(NM, p, 'LICENSE'), 'utf8'));
{
  const c = fs.readFileSync('/usr/share/doc/fluid-soundfont-gm/copyright', 'utf8');
  const i = c.indexOf('License:');
  const j = c.indexOf('The Debian packaging');
  fs.writeFileSync(path.join(L, 'MIT-FluidR3_GM.txt'), 'FluidR3_GM sound font by Frank Wen (Debian package fluid-soundfont-gm), used to play our own music.\n\n' + c.slice(i, j > i ? j : undefined).trim() + '\n');
}
fs.writeFileSync(path.join(L, 'NaturalEarth-public-domain.txt'),
  'Made with Natural Earth. Free vector and raster map data @ naturalearthdata.com.\n\n' +
  'Natural Earth data are in the public domain: "No permission is needed to use Natural Earth. Crediting the\n' +
  'authors is unnecessary." The country shapes of the title map come from Natural Earth 4.1.0 Admin 0\n' +
  `countries, 1:50m, as redistributed in the npm package world-atlas ${V.atlas} (ISC, see ISC-world-atlas.txt).\n`);
// the speech engine, its voice and its lexicons as Debian ships them: the copyright files in full
{
  const doc = (p) => fs.readFileSync(`/usr/share/doc/${p}/copyright`, 'utf8').trim();
  const festival = doc('festival'), end = festival.indexOf('\tSome further comments:');
  fs.writeFileSync(path.join(L, 'festival-slt-hts.txt'),
    'The spoken animal names (sounds/snd_<animal>.ogg) were synthesised with the Festival speech synthesis\n' +
    'system (Debian package festival) and the HTS voice cmu_us_slt_arctic_hts (Debian package\n' +
    'festvox-us-slt-hts), with the CMU and POS lexicons (festlex-cmu, festlex-poslex). These are free\n' +
    'software under the permissive licences below, which cover the programs and the voice data; the\n' +
    'recordings are our own output, treated as own work of the Animal Sudoku project.\n\n' +
    '==== festvox-us-slt-hts (the voice) ====\n\n' + doc('festvox-us-slt-hts') + '\n\n' +
    '==== festival (the main licence of the system) ====\n\n' + festival.slice(0, end > 0 ? end : undefined).trim() + '\n\n' +
    '==== festlex-cmu ====\n\n' + doc('festlex-cmu') + '\n\n' +
    '==== festlex-poslex ====\n\n' + doc('festlex-poslex') + '\n');
}

// ---- manifest
const sprites = {}, sounds = {}, fontsOut = {};
const S = (name, file, frames, w, h, ox, oy, source, licence) =>
  (sprites[name] = { file, frames, width: w, height: h, xorigin: ox, yorigin: oy, source, licence });

const TILE = 'tile and frame looks own work';
for (const a of animalList()) {
  const r = recipes[a.key];
  let src, lic;
  if (r.kind === 'fluent') { src = `${EMOJI_SRC}, emoji "${r.icons[0]}", unchanged, on our cell tiles (${TILE})`; lic = 'MIT'; }
  else if (r.kind === 'fluent-edited') { src = `${EMOJI_SRC}, emoji "${r.icons[0]}" recoloured and combined with our own shapes into "${a.name}"; ${TILE}`; lic = 'MIT + own'; }
  else { src = `drawn for Animal Sudoku in the Fluent Emoji Flat look (tools/assets/lib/drawn.js); ${TILE}`; lic = 'own'; }
  S(a.sprite, `sprites/${a.sprite}.png`, 5, 64, 64, 0, 0, src, lic);
}
const UIK = (g) => `${UI_SRC}, glyph ${g}, white on our own button`;
const kit = [
  ['spr_empty', 1, 64, 64, 0, 0, OWN, 'own'],
  ['spr_checkbtn', 2, 64, 64, 0, 0, UIK('checkmark-24-filled'), 'MIT + own'],
  ['spr_erase', 1, 64, 64, 0, 0, UIK('eraser-24-filled'), 'MIT + own'],
  ['spr_erase_1', 4, 96, 96, 16, 16, OWN, 'own'],
  ['spr_regions', 1, 280, 280, 0, 0, OWN, 'own'],
  ['spr_doneboard', 1, 254, 56, 0, 0, OWN, 'own'],
  ['spr_paused', 3, 64, 64, 0, 0, UIK('pause-24-filled, play-24-filled'), 'MIT + own'],
  ['spr_sound', 3, 64, 64, 0, 0, UIK('speaker-2-24-filled, speaker-mute-24-filled'), 'MIT + own'],
  ['spr_play', 4, 160, 160, 0, 0, OWN, 'own'],
  ['spr_close', 2, 64, 64, 0, 0, UIK('dismiss-24-filled'), 'MIT + own'],
  ['spr_mir', 2, 64, 64, 0, 0, UIK('weather-snowflake-24-filled'), 'MIT + own'],
  ['spr_music', 2, 64, 64, 0, 0, UIK('music-note-2-24-filled'), 'MIT + own'],
  ['spr_next', 2, 64, 64, 0, 0, UIK('arrow-right-24-filled'), 'MIT + own'],
  ['spr_previous', 2, 64, 64, 0, 0, UIK('arrow-left-24-filled'), 'MIT + own'],
  ['spr_restart', 2, 64, 64, 0, 0, UIK('arrow-counterclockwise-24-filled'), 'MIT + own'],
  ['spr_rgame', 2, 64, 64, 0, 0, UIK('home-24-filled'), 'MIT + own'],
  ['spr_credits', 2, 64, 64, 0, 0, UIK('info-24-filled'), 'MIT + own'],
  ['spr_msg_big', 1, 680, 420, 340, 210, OWN, 'own'],
  ['spr_msg_wide', 1, 680, 200, 340, 100, OWN, 'own'],
  ['spr_msg_small', 1, 400, 200, 200, 100, OWN, 'own'],
  ['spr_msg_side', 1, 320, 220, 160, 110, OWN, 'own'],
  ['spr_btn_ok', 1, 120, 48, 60, 24, OWN, 'own'],
  ['spr_btn_yes', 1, 120, 48, 60, 24, OWN, 'own'],
  ['spr_btn_no', 1, 120, 48, 60, 24, OWN, 'own'],
  ['spr_ppatch', 1, 150, 150, 0, 0, `${EMOJI_SRC}, emoji basket, carrot, banana, grapes, broccoli, red-apple, tomato, arranged on our own tile`, 'MIT + own'],
];
for (const [n, f, w, h, ox, oy, src, lic] of kit) S(n, `sprites/${n}.png`, f, w, h, ox, oy, src, lic);
for (const b of ['bg_desert', 'bg_grassland', 'bg_rainforest', 'bg_rainforest_light', 'bg_savanna', 'bg_taiga', 'bg_temperateforest', 'bg_tundra', 'bg_ice', 'bg_ocean'])
  S(b, `backgrounds/${b}.png`, 1, 1376, 576, 0, 0, 'own flat landscape with text panels (tools/assets/gen_backgrounds.js)', 'own');
for (const b of ['bg_grassland_plain', 'bg_tundra_plain'])
  S(b, `backgrounds/${b}.png`, 1, 1376, 576, 0, 0, 'own flat landscape (tools/assets/gen_backgrounds.js)', 'own');
S('bg_worldmap', 'backgrounds/bg_worldmap.png', 1, 2560, 1440, 0, 0,
  `Natural Earth 1:50m countries (public domain) from npm world-atlas ${V.atlas}, drawn with d3-geo ${V.geo} and topojson-client ${V.topo}; colours and labels own (font Andika, OFL)`,
  'public domain map data + own');

// what each name sound says, as gen_sounds.js recorded it when it spoke them
const spoken = readJson(path.join(ROOT, 'spoken.json'));
for (const a of animalList()) {
  const says = spoken[a.sound];
  if (says === undefined) throw new Error(`${a.sound} was never spoken: run gen_sounds.js`);
  sounds[a.sound] = { file: `sounds/${a.sound}.ogg`, says, source: `"${says}" spoken by Festival with the HTS voice cmu_us_slt_arctic_hts, trimmed and loudness-matched with sox`, licence: 'own (Festival output)' };
}
sounds.snd_win = { file: 'sounds/snd_win.ogg', source: 'own jingle (tools/assets/gen_music.js), played with FluidSynth and the FluidR3_GM sound font', licence: 'own; sound font MIT' };
sounds.snd_music = { file: 'sounds/snd_music.ogg', music: true, source: 'own 16-bar loop (tools/assets/gen_music.js), played with FluidSynth and the FluidR3_GM sound font', licence: 'own; sound font MIT' };
for (const [n, size] of Object.entries(fonts)) {
  const face = BOLD.has(n) ? 'Bold' : 'Regular';
  fontsOut[n] = { file: `fonts/Andika-${face}.ttf`, size, source: fontSource(face), licence: FONT_LIC };
}

fs.writeFileSync(path.join(ASSETS, 'manifest.json'), JSON.stringify({ sprites, sounds, fonts: fontsOut }, null, 1) + '\n');

// ---- the desktop icon (not loaded by the game; installed for menus)
const icons = {};
const iconPx = (f) => Number(f.match(/-(\d+)\.png$/)[1]);
for (const f of fs.readdirSync(path.join(ASSETS, 'icon')).sort((a, b) => iconPx(a) - iconPx(b)))
  icons[`${iconPx(f)}x${iconPx(f)}`] = { file: `icon/${f}`, licence: 'MIT',
    source: `${EMOJI_SRC}, emoji "lion", unchanged, on our selected cell tile (tile look own work; tools/assets/gen_icon.js)` };

// ---- LICENSES.md
const rows = (o) => Object.entries(o).map(([n, e]) => `| ${n} | ${e.file} | ${e.licence} | ${e.source} |`).join('\n');
const md = `# Licences of the game's assets

Every file under assets/ is listed here with its source, its licence and what we changed. The same
facts stand in the "source" and "licence" fields of manifest.json. The files are made by the scripts in
tools/assets/ (see its README); building the game needs none of those tools.

## Licences in short

| id | meaning | text |
|---|---|---|
| MIT | Fluent Emoji Flat (Microsoft), Fluent UI System Icons (Microsoft) | licenses/MIT-fluent-emoji.txt, licenses/MIT-fluentui-system-icons.txt |
| MIT + own | a Fluent shape recoloured or combined with shapes we drew; our part is own work | as MIT above |
| own | drawn, composed, written or recorded by the Animal Sudoku team for this game | — |
| OFL-1.1 | Andika font, SIL International, Reserved Font Names "Andika" and "SIL"; shipped unchanged | fonts/OFL.txt |
| public domain | Natural Earth map data | licenses/NaturalEarth-public-domain.txt |
| ISC | world-atlas, d3-geo, topojson-client (used at preparation time only, not shipped) | licenses/ISC-*.txt |
| Festival output | the spoken names come out of Festival and its HTS voice cmu_us_slt_arctic_hts (free, permissive licences of CSTR Edinburgh, CMU and the HTS working group); the audio is our output | licenses/festival-slt-hts.txt |
| sound font MIT | FluidR3_GM by Frank Wen played our own notes for the music and the jingle | licenses/MIT-FluidR3_GM.txt |

Pinned versions: @iconify-json/fluent-emoji-flat ${V.emoji}, @iconify-json/fluent ${V.ui}, world-atlas ${V.atlas},
d3-geo ${V.geo}, topojson-client ${V.topo} (tools/assets/package-lock.json).

Our changes to Fluent Emoji pictures: each is drawn on our 64x64 cell tiles (five looks: rest, wrong,
selected, right with star, given), with a thin dark rim around the animal; "MIT + own" pictures are also
recoloured and have shapes of ours added (for example horns, crests, spots, a frill, a tusk); the recipe of
each is in tools/assets/lib/animals.js.

## Sprites

| name | file | licence | source and changes |
|---|---|---|---|
${rows(sprites)}

## Sounds

| name | file | licence | source and changes |
|---|---|---|---|
${rows(sounds)}

## Fonts

| name | file | licence | source and changes |
|---|---|---|---|
${rows(fontsOut)}

## Icon

| size | file | licence | source and changes |
|---|---|---|---|
${rows(icons)}
`;
fs.writeFileSync(path.join(ASSETS, 'LICENSES.md'), md);
console.log(`manifest: ${Object.keys(sprites).length} sprites, ${Object.keys(sounds).length} sounds, ${Object.keys(fontsOut).length} fonts`);
