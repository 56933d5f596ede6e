// Title map bg_worldmap (2560x1440): Natural Earth countries (public domain, via world-atlas),
// projected with d3-geo, continents in distinct colours, continents and oceans labelled.
import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';
import { geoNaturalEarth1, geoPath, geoCentroid, geoGraticule10 } from 'd3-geo';
import { feature } from 'topojson-client';
const require = createRequire(import.meta.url);
const { ASSETS, renderSvg, svgDoc, esc } = require('./lib/util.js');

const W = 2560, H = 1440;
const topo = require('world-atlas/countries-50m.json');
const countries = feature(topo, topo.objects.countries).features;

const COLOURS = {
  'North America': '#ff9f43', 'South America': '#ee5a8f', Europe: '#a06cd5', Africa: '#ffd23f',
  Asia: '#4cc26d', Australia: '#ff6b5b', Antarctica: '#f4f9ff',
};
const BY_NAME = { Panama: 'North America', Eritrea: 'Africa', 'Papua New Guinea': 'Australia', Turkey: 'Asia',
  Cyprus: 'Asia', 'N. Cyprus': 'Asia', Greenland: 'North America', Kazakhstan: 'Asia', Georgia: 'Asia',
  'Fr. S. Antarctic Lands': 'Antarctica', Iceland: 'Europe', Egypt: 'Africa', 'Solomon Is.': 'Australia' };
// Continent of a country from its name or the position of its centre.
function continent(f) {
  const n = f.properties.name;
  if (BY_NAME[n]) return BY_NAME[n];
  const [lon, lat] = geoCentroid(f);
  if (lat < -58) return 'Antarctica';
  if (lon < -25) return lat < 12.5 && lon > -82 ? 'South America' : 'North America';
  if ((lon > 110 && lat < -10) || (lon > 140 && lat < 0) || (lon < -150 && lat < 30)) return 'Australia';
  if (lat > 35 && lon < 40) return 'Europe';
  if (lon < 52 && lat < 35 && !(lon > 34 && lat > 12)) return 'Africa';
  return 'Asia';
}

const proj = geoNaturalEarth1().fitExtent([[30, 40], [W - 30, H + 140]], { type: 'Sphere' });
const gp = geoPath(proj);
const x60 = proj([60, 55])[0]; // the Urals: Russia west of them is coloured as Europe
const xw = proj([-20, 55])[0];

let shapes = '';
const parts = [];
for (const f of countries) {
  if (f.geometry && f.geometry.type === 'MultiPolygon' && f.properties.name !== 'Russia' && !BY_NAME[f.properties.name]) {
    for (const poly of f.geometry.coordinates) parts.push({ type: 'Feature', properties: f.properties, geometry: { type: 'Polygon', coordinates: poly } });
  } else parts.push(f);
}
for (const f of parts) {
  const c = continent(f);
  const d = gp(f);
  if (!d) continue;
  if (f.properties.name === 'Russia') {
    shapes += `<path d="${d}" fill="${COLOURS.Europe}" clip-path="url(#west)"/><path d="${d}" fill="${COLOURS.Asia}" clip-path="url(#east)"/>`;
  } else shapes += `<path d="${d}" fill="${COLOURS[c]}"/>`;
}

const label = (text, lon, lat, size, fill, halo, rot = 0) => {
  const [x, y] = proj([lon, lat]);
  const t = (extra) => `<text x="${x.toFixed(0)}" y="${y.toFixed(0)}" transform="rotate(${rot} ${x.toFixed(0)} ${y.toFixed(0)})" font-family="Andika" font-weight="bold" font-size="${size}" text-anchor="middle" ${extra}>${esc(text)}</text>`;
  return t(`fill="none" stroke="${halo}" stroke-width="${size / 6}" stroke-linejoin="round"`) + t(`fill="${fill}"`);
};
const land = (t, lon, lat, size = 78) => label(t, lon, lat, size, '#2b2140', '#ffffff');
const sea = (t, lon, lat, size = 70, rot = 0) => label(t, lon, lat, size, '#ffffff', '#1a5fa8', rot);

const labels =
  land('North America', -102, 46) + land('South America', -60, -14, 70) + land('Europe', 18, 53, 66) +
  land('Africa', 20, 5) + land('Asia', 92, 48, 90) + land('Australia', 134, -25, 64) + land('Antarctica', 30, -75, 72) +
  sea('Pacific Ocean', -140, 8) + sea('Pacific Ocean', 160, 14, 48) + sea('Atlantic Ocean', -38, 22, 62) +
  sea('Indian Ocean', 74, -30) + sea('Arctic Ocean', 0, 80, 60) + sea('Southern Ocean', -95, -60, 62);

const defs = `<clipPath id="west"><rect x="${xw}" y="0" width="${x60 - xw}" height="${H}"/></clipPath>` +
  `<clipPath id="east"><rect x="${x60}" y="0" width="${W - x60}" height="${H}"/><rect x="0" y="0" width="${xw}" height="${H}"/></clipPath>`;
const svg = svgDoc(W, H,
  `<rect width="${W}" height="${H}" fill="#3d9be9"/>` +
  `<path d="${gp({ type: 'Sphere' })}" fill="#4aa8f0"/>` +
  `<path d="${gp(geoGraticule10())}" fill="none" stroke="#ffffff" stroke-opacity="0.18" stroke-width="1.5"/>` +
  `<g stroke="#ffffff" stroke-opacity="0.55" stroke-width="1.2" stroke-linejoin="round">${shapes}</g>` + labels, defs);
renderSvg(svg, path.join(ASSETS, 'backgrounds', 'bg_worldmap.png'));
console.log('world map written');
