// The five looks of an animal cell (64x64) and the animal drawn on them.
const T = {
  // frame: [tile fill, border colour, border width]
  0: ['#fff7e0', '#e6c98f', 2],   // at rest / right: light cream
  1: ['#ffd6d6', '#e0161b', 4],   // wrong: red
  2: ['#ffe14d', '#ff8a00', 4],   // selected: bright yellow with orange border
  3: ['#c9f2c0', '#1f9e3a', 4],   // right (shown otherwise): green, small star
  4: ['#c7d0da', '#8996a5', 2],   // given: muted blue-grey
};

const STAR = 'M12 1.6l3.1 6.5l7.1.9l-5.2 4.9l1.3 7.1L12 17.6L5.7 21l1.3-7.1L1.8 9l7.1-.9z';

function tile(frame, x = 0) {
  const [fill, stroke, w] = T[frame];
  const r = 10, o = w / 2;
  let s = `<rect x="${x + o}" y="${o}" width="${64 - w}" height="${64 - w}" rx="${r}" fill="${fill}" stroke="${stroke}" stroke-width="${w}"/>`;
  if (frame === 4) s += `<rect x="${x + 5}" y="5" width="54" height="54" rx="7" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="1.5" stroke-dasharray="4 3"/>`;
  return s;
}

// A thin dark rim around the animal's silhouette keeps pale animals readable on pale tiles.
const DEFS = `<filter id="rim" x="-10%" y="-10%" width="120%" height="120%">
<feMorphology in="SourceAlpha" operator="dilate" radius="1" result="d"/>
<feFlood flood-color="#3a2e24" flood-opacity="0.55"/><feComposite in2="d" operator="in" result="o"/>
<feMerge><feMergeNode in="o"/><feMergeNode in="SourceGraphic"/></feMerge></filter>
<filter id="muted"><feColorMatrix type="saturate" values="0.55"/></filter>`;

// The animal body (32x32 units) placed on a 64x64 cell at x.
function animalOn(body, frame, x = 0, id = 'a') {
  const clip = `<clipPath id="c${id}${frame}"><rect x="${x + 3}" y="3" width="58" height="58" rx="8"/></clipPath>`;
  const scale = 54 / 32;
  const filt = frame === 4 ? 'url(#muted)' : 'none';
  let s = clip + `<g clip-path="url(#c${id}${frame})"><g filter="${filt}"><g filter="url(#rim)" transform="translate(${x + 5} 5) scale(${scale})">${body}</g></g></g>`;
  if (frame === 3) s += `<g transform="translate(${x + 42} 2) scale(0.85)"><path d="${STAR}" fill="#ffd21f" stroke="#b86e00" stroke-width="1.6" stroke-linejoin="round"/></g>`;
  if (frame === 1) s += `<g transform="translate(${x + 46} 4)"><circle cx="7" cy="7" r="7" fill="#e0161b"/><path d="M4 4l6 6M10 4l-6 6" stroke="#fff" stroke-width="2.2" stroke-linecap="round"/></g>`;
  return s;
}

function animalStrip(body, id) {
  let s = '';
  for (let f = 0; f < 5; f++) s += tile(f, f * 64) + animalOn(body, f, f * 64, id);
  return s;
}

module.exports = { tile, animalOn, animalStrip, DEFS, STAR, TILE: T };
