// Access to the Fluent Emoji Flat and Fluent UI icon sets, plus small edits on their SVG bodies.
const EMOJI = require('@iconify-json/fluent-emoji-flat/icons.json');
const UI = require('@iconify-json/fluent/icons.json');

function lookup(set, name) {
  let n = name;
  for (let i = 0; i < 5 && !set.icons[n]; i++) {
    if (set.aliases && set.aliases[n]) n = set.aliases[n].parent; else break;
  }
  const ic = set.icons[n];
  if (!ic) throw new Error('icon not found: ' + name);
  return { body: ic.body, width: ic.width || set.width || 16, height: ic.height || set.height || 16 };
}

const emoji = (name) => lookup(EMOJI, name).body; // 32x32 bodies
const ui = (name) => lookup(UI, name);            // usually 16/20/24 px bodies

// Replace whole colours (case-insensitive); a null target hides the shapes of that colour.
function recolor(body, map) {
  const lower = {};
  for (const k of Object.keys(map || {})) lower[k.toLowerCase()] = map[k];
  return body.replace(/fill="(#[0-9a-fA-F]{3,8})"/g, (m, c) => {
    const t = lower[c.toLowerCase()];
    if (t === undefined) return m;
    return t === null ? 'fill="none"' : `fill="${t}"`;
  });
}

// Change the fill of single paths by their index in the body (null hides the path).
function setPaths(body, byIndex) {
  let i = -1;
  return body.replace(/<path\b[^>]*\/>/g, (p) => {
    i++;
    if (!(i in (byIndex || {}))) return p;
    const t = byIndex[i];
    if (t === null) return '';
    return p.replace(/fill="[^"]*"/, `fill="${t}"`);
  });
}

module.exports = { emoji, ui, recolor, setPaths, EMOJI, UI };
