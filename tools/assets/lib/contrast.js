// WCAG 2 relative luminance and contrast ratio.
const lin = (c) => { c /= 255; return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4); };
const lum = (r, g, b) => 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
const ratio = (l1, l2) => (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05);
const hex = (h) => { const n = parseInt(h.slice(1), 16); return [(n >> 16) & 255, (n >> 8) & 255, n & 255]; };

// Lowest contrast of a text colour against every pixel of a box [x0, y0, x1, y1] of an image.
function worstContrast(img, box, colour) {
  const lt = lum(...hex(colour));
  let worst = Infinity;
  for (let y = box[1]; y < box[3]; y++) for (let x = box[0]; x < box[2]; x++) {
    const i = (y * img.width + x) * 4;
    worst = Math.min(worst, ratio(lt, lum(img.data[i], img.data[i + 1], img.data[i + 2])));
  }
  return worst;
}
module.exports = { lum, ratio, hex, worstContrast };
