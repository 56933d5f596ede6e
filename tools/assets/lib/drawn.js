// Our own flat drawings, in the look of Fluent Emoji Flat: 32x32 view box, solid fills,
// two or three tones per animal, no outlines, the animal facing left like most emoji.
const D = '#1c1c1c'; // eye / dark detail colour used by the emoji set

// A perched bird in side view. Options pick colours and the few shapes that tell species apart.
function bird(o) {
  const c = Object.assign({
    body: '#9b9b9b', belly: null, head: null, wing: null, tail: null, cap: null, cheek: null,
    throat: null, beak: '#f9c23c', beakLen: 4, beakH: 3, beakCurve: 0, eye: D, eyeRing: null,
    feet: '#ff822d', crest: null, crestColor: null, tailShape: 'down', extra: '', under: '', headR: 6,
    mask: null,
  }, o);
  const head = c.head || c.body, wing = c.wing || c.body, tail = c.tail || wing;
  const r = c.headR, hx = 10, hy = 11;
  let s = c.under;
  if (c.tailShape === 'down') s += `<path fill="${tail}" d="M21 18.5L29.5 27.5Q30 29 28.5 29.4L26.5 30L18.5 22.5Z"/>`;
  if (c.tailShape === 'fork') s += `<path fill="${tail}" d="M21 18L31 22.5L27.5 23.2L31 27L19 23Z"/>`;
  if (c.tailShape === 'stiff') s += `<path fill="${tail}" d="M21 19L26.5 30.5L23.5 30.5L18.5 23Z"/>`;
  if (c.tailShape === 'long') s += `<path fill="${tail}" d="M21 18L31.5 25.5L30 27.5L19 23Z"/>`;
  s += `<path fill="${c.feet}" d="M13 24h1.8v4.5h2.2v1.5h-4zM17.5 24h1.8v4.5h2.2v1.5h-4z"/>`;
  s += `<ellipse cx="16" cy="18" rx="9.5" ry="7.3" fill="${c.body}"/>`;
  if (c.belly) s += `<path fill="${c.belly}" d="M7 17.5Q9 25 16 25.3Q21.5 25.3 24 21Q16 22.5 7 17.5Z"/>`;
  s += `<path fill="${wing}" d="M13.5 15.5Q21.5 11.5 26.5 18.5Q22 24 14.5 20.5Q12.5 18 13.5 15.5Z"/>`;
  if (c.crest) s += `<path fill="${c.crestColor || head}" d="${c.crest}"/>`;
  s += `<circle cx="${hx}" cy="${hy}" r="${r}" fill="${head}"/>`;
  if (c.throat) s += `<path fill="${c.throat}" d="M4.6 12.5Q6 17 10.5 17Q8 14.5 8.2 12.5Z"/>`;
  if (c.cap) s += `<path fill="${c.cap}" d="M${hx - r + 0.1} ${hy - 0.6}A${r} ${r} 0 0 1 ${hx + r - 0.1} ${hy - 0.6}Q${hx} ${hy - 2.8} ${hx - r + 0.1} ${hy - 0.6}Z"/>`;
  if (c.mask) s += `<path fill="${c.mask}" d="M4.3 10.2h9.5v2.2h-9.5z"/>`;
  if (c.cheek) s += `<ellipse cx="10.6" cy="13.2" rx="2.6" ry="1.8" fill="${c.cheek}"/>`;
  // beak: from the head's front, length beakLen, optionally curved down
  const bx = hx - r + 0.6, by = hy + 0.2, L = c.beakLen, h = c.beakH;
  s += `<path fill="${c.beak}" d="M${bx + 0.5} ${by - h / 2}Q${bx - L * 0.6} ${by - h / 2 + c.beakCurve * 0.3} ${bx - L} ${by + c.beakCurve}Q${bx - L * 0.5} ${by + h / 2} ${bx + 0.5} ${by + h / 2}Z"/>`;
  if (c.eyeRing) s += `<circle cx="${hx - 1.2}" cy="${hy - 1}" r="2" fill="${c.eyeRing}"/>`;
  s += `<circle cx="${hx - 1.2}" cy="${hy - 1}" r="1.2" fill="${c.eye}"/>`;
  return s + c.extra;
}

// A long, low animal of the weasel family (and look-alikes) walking left.
function longBody(o) {
  const c = Object.assign({ body: '#a56953', belly: null, face: null, mask: null, ear: null, tail: null,
    tailTip: null, nose: D, legs: null, bushy: false, extra: '', stripe: null, chin: null }, o);
  const legs = c.legs || c.body, tail = c.tail || c.body, face = c.face || c.body;
  let s = '';
  s += c.bushy
    ? `<path fill="${tail}" d="M24 14Q30 10 31.5 15Q32 21 27 21.5Q25.5 18 24 18Z"/>`
    : `<path fill="${tail}" d="M24 14.5Q29.5 14 31 9.5Q32 11 31.5 13Q30 18 25 19Z"/>`;
  if (c.tailTip) s += c.bushy ? `<path fill="${c.tailTip}" d="M29 12Q32 13.5 31.5 17Q30.5 15 29 12Z"/>` : `<path fill="${c.tailTip}" d="M30.2 10.3Q31.8 10.5 31.5 13Q30.9 12 30.2 10.3Z"/>`;
  s += `<path fill="${legs}" d="M8 19h3.2v7.5a1 1 0 0 1-1 1H8zM12.5 19h3v7.5a1 1 0 0 1-1 1h-2zM20 19h3.2v7.5a1 1 0 0 1-1 1H20zM24 18.5h3v8a1 1 0 0 1-1 1h-2z"/>`;
  s += `<rect x="6" y="12" width="22" height="10" rx="5" fill="${c.body}"/>`;
  if (c.belly) s += `<path fill="${c.belly}" d="M7 18.5Q17 21.5 27.5 18.5Q27 22 23 22H11Q7.5 22 7 18.5Z"/>`;
  if (c.stripe) s += `<path fill="${c.stripe}" d="M10 15.5Q18 13 27.5 15.5V17.5Q18 15.5 10 18Z"/>`;
  s += `<circle cx="8.8" cy="8.3" r="1.9" fill="${c.ear || face}"/>`;
  s += `<path fill="${face}" d="M3 13.5Q2.5 10 6 8.5Q10 7.5 11.5 11Q12.5 15 9 17Q5 18 1.4 15.3Q0.8 14.6 1.6 14.2Z"/>`;
  if (c.chin) s += `<path fill="${c.chin}" d="M1.8 15.2Q5 17.2 9 16.5Q7 18.3 4 17.5Z"/>`;
  if (c.mask) s += `<path fill="${c.mask}" d="M3.2 11.4Q6 10.2 8.2 11.8Q7 13.6 4.2 13.3Z"/>`;
  s += `<circle cx="6.2" cy="11.6" r="1" fill="${D}"/><circle cx="1.7" cy="14.6" r="0.9" fill="${c.nose}"/>`;
  return s + c.extra;
}

// A big flightless bird (ostrich, emu) standing, head left.
function ratite(o) {
  const c = Object.assign({ body: '#212121', tail: '#fff', neck: '#f3ad61', legs: '#f3ad61', beak: '#f3ad61', shaggy: false, extra: '' }, o);
  let s = '';
  s += `<path fill="${c.legs}" d="M15 20h2.2l-1 9h2.3v1.5h-4.5zM20 20h2.2l1.5 9h2.2v1.5h-4.5z"/>`;
  s += `<path fill="${c.neck}" d="M7 4.5h3.2Q10.5 10 13 14l-3.2 1.5Q6.5 10 7 4.5Z"/>`;
  if (c.shaggy) {
    s += `<path fill="${c.body}" d="M9 17Q9 9 18 9.5Q28 10 29.5 16.5Q30 19 28 20Q27 22.5 24.5 21.5Q23 23.5 20.5 22Q18.5 23.5 16.5 22Q14 23.5 12.5 21.5Q9.5 21.5 9 17Z"/>`;
  } else {
    s += `<path fill="${c.tail}" d="M24 11.5Q30 8 31.5 11Q32 14 29 17Q28 13 24 14Z"/>`;
    s += `<ellipse cx="18.5" cy="15" rx="9.5" ry="6.5" fill="${c.body}"/>`;
    s += `<path fill="${c.tail}" d="M14 12.5Q19 10.5 24 13Q20 15 14 12.5Z"/>`;
  }
  s += `<ellipse cx="8" cy="4.2" rx="3.3" ry="2.9" fill="${c.neck}"/>`;
  s += `<path fill="${c.beak}" d="M5.2 3.5L1 4.8L5 5.8Z"/>`;
  s += `<circle cx="7.6" cy="3.4" r="0.9" fill="${D}"/>`;
  return s + c.extra;
}

const drawn = {
  dragonfly: () =>
    `<path fill="#aeddff" d="M15 12Q8 5 2.5 6.5Q1 9 4.5 11Q9 13 15 13Z"/><path fill="#aeddff" d="M17 12Q24 5 29.5 6.5Q31 9 27.5 11Q23 13 17 13Z"/>` +
    `<path fill="#8fd0ff" d="M15 14.5Q9 18 4 17.5Q2 15.5 5 14Q9 13.2 15 13.8Z"/><path fill="#8fd0ff" d="M17 14.5Q23 18 28 17.5Q30 15.5 27 14Q23 13.2 17 13.8Z"/>` +
    `<rect x="14.6" y="12" width="2.8" height="18.5" rx="1.4" fill="#00a6ed"/><path fill="#0074ba" d="M14.6 18h2.8v1h-2.8zM14.6 21h2.8v1h-2.8zM14.6 24h2.8v1h-2.8zM14.6 27h2.8v1h-2.8z"/>` +
    `<ellipse cx="16" cy="12" rx="2.6" ry="3.2" fill="#00a6ed"/><circle cx="13.8" cy="8.2" r="2.2" fill="#00d26a"/><circle cx="18.2" cy="8.2" r="2.2" fill="#00d26a"/><circle cx="13.5" cy="7.8" r="0.8" fill="${D}"/><circle cx="18.5" cy="7.8" r="0.8" fill="${D}"/>`,
  ostrich: () => ratite({ body: '#2b2b2b', tail: '#fff', neck: '#f0a7a0', legs: '#f0a7a0', beak: '#e38b7a' }),
  emu: () => ratite({ body: '#7a5a3e', neck: '#5a7fa8', legs: '#6d6d6d', beak: '#3b3b3b', shaggy: true,
    extra: '<path fill="#5b412c" d="M13 13q2 2 4 0q2 2 4 0q2 2 4 0q1 1 2.5 0.5" stroke="#5b412c" stroke-width="0.8" fill-opacity="0"/>' }),
  meerkat: () =>
    `<path fill="#b97a45" d="M20 26Q27 27 29 22Q30 25 27 28Q22 30.5 19 28.5Z"/>` +
    `<path fill="#d9a66b" d="M11 13Q10 8 15 7.5Q20 8 19.5 13L21 25Q21 30 16 30Q11 30 11 25Z"/>` +
    `<path fill="#f3d3a1" d="M13.5 15Q16 14 18 15L18.5 25Q18 28 16 28Q13.5 28 13.2 25Z"/>` +
    `<path fill="#d9a66b" d="M12 17q-3 1-2.5 3.5q1 .8 3-1zM19 17q3 1 2.5 3.5q-1 .8-3-1z"/>` +
    `<path fill="#d9a66b" d="M10.5 6Q11 1.8 15.5 1.8Q20 1.8 20 6Q20 9.5 17 10.5L15.5 11.5L14 10.5Q10.5 9.5 10.5 6Z"/>` +
    `<circle cx="10.8" cy="4.3" r="1.3" fill="#5a3a22"/><circle cx="19.7" cy="4.3" r="1.3" fill="#5a3a22"/>` +
    `<ellipse cx="13.4" cy="5.8" rx="1.6" ry="1.3" fill="#3a2a1e"/><ellipse cx="17.6" cy="5.8" rx="1.6" ry="1.3" fill="#3a2a1e"/>` +
    `<circle cx="13.4" cy="5.7" r="0.6" fill="#fff"/><circle cx="17.6" cy="5.7" r="0.6" fill="#fff"/><ellipse cx="15.5" cy="9.5" rx="1.1" ry="0.8" fill="${D}"/>`,
  armadillo: () =>
    `<path fill="#d9a68a" d="M8 22h3.2v5h-3.2zM22 22h3.2v5h-3.2z"/><path fill="#c08a70" d="M26 20Q31 21 31.5 25Q29 23 26 23Z"/>` +
    `<path fill="#b98a74" d="M6 22Q6 10 17 10Q28 10 28 22Z"/>` +
    `<path fill="#9c6f5a" d="M12.2 11.5h2.2v10.5h-2.2zM16.3 10.1h2.2v11.9h-2.2zM20.4 10.8h2.2v11.2h-2.2z"/>` +
    `<path fill="#d9a68a" d="M7.5 16Q3 15 1 19.5Q2 21 4 20.6Q7 21.5 8.5 21Z"/><path fill="#d9a68a" d="M6 15L5.2 11L8 13.7Z"/>` +
    `<circle cx="5.6" cy="17.3" r="0.9" fill="${D}"/><circle cx="1.5" cy="19.7" r="0.7" fill="${D}"/>`,
  giantanteater: () =>
    `<path fill="#6e5a4a" d="M22 11Q30 6 31.5 12Q32 20 27.5 22Q25 17 22 17Z"/>` +
    `<path fill="#4a3a30" d="M9 20h3v8h-3zM21 20h3v8h-3z"/><path fill="#f3e5d0" d="M9 24h3v4h-3zM13 20h2.8v8H13z"/>` +
    `<path fill="#8b7765" d="M7 18Q7 10.5 16 10.5Q26 10.5 26 18Q26 22 22 22H11Q7 22 7 18Z"/>` +
    `<path fill="#2b2b2b" d="M8 14.5Q15 12 24 17L23 19Q15 15 8.6 17Z"/><path fill="#f3e5d0" d="M8 13.4Q14 11.2 22 15.3L21.6 16Q14 13.2 8.2 14.7Z"/>` +
    `<path fill="#8b7765" d="M9 12Q5 12 1 16.5Q0.5 17.5 1.5 17.4Q6 16 9.5 16.5Z"/><circle cx="7.3" cy="13.3" r="0.8" fill="${D}"/><circle cx="9.2" cy="11.6" r="1.3" fill="#6e5a4a"/>`,
  mantaray: () =>
    `<path fill="#2f3d52" d="M16 9Q21 9 31.5 17Q24 19 19 23L16 22L13 23Q8 19 0.5 17Q11 9 16 9Z"/>` +
    `<path fill="#2f3d52" d="M16 22l0.8 9.5h-1.6z"/><path fill="#2f3d52" d="M13 9.5Q12 6 13.3 5.2Q14.5 7 14.6 9.3ZM19 9.5Q20 6 18.7 5.2Q17.5 7 17.4 9.3Z"/>` +
    `<path fill="#e8eef5" d="M12 11.5Q16 10 20 11.5Q18 13.5 16 13.5Q14 13.5 12 11.5Z"/>` +
    `<circle cx="12.5" cy="10.6" r="0.9" fill="#fff"/><circle cx="19.5" cy="10.6" r="0.9" fill="#fff"/><circle cx="12.5" cy="10.6" r="0.5" fill="${D}"/><circle cx="19.5" cy="10.6" r="0.5" fill="${D}"/>`,
  stingray: () =>
    `<path fill="#8a6e55" d="M16 27l1 0l6 4.5l-1 .7z"/>` +
    `<path fill="#c8a27a" d="M16 3Q26 6 29 15Q26 23 16 26Q6 23 3 15Q6 6 16 3Z"/>` +
    `<circle cx="11" cy="15" r="1" fill="#a57f5b"/><circle cx="21" cy="15" r="1" fill="#a57f5b"/><circle cx="16" cy="19" r="1" fill="#a57f5b"/><circle cx="13" cy="20.5" r="0.8" fill="#a57f5b"/><circle cx="19" cy="20.5" r="0.8" fill="#a57f5b"/><circle cx="8" cy="12" r="0.8" fill="#a57f5b"/><circle cx="24" cy="12" r="0.8" fill="#a57f5b"/>` +
    `<ellipse cx="13.3" cy="9.5" rx="1.3" ry="1.5" fill="#fff"/><ellipse cx="18.7" cy="9.5" rx="1.3" ry="1.5" fill="#fff"/><circle cx="13.3" cy="9.8" r="0.7" fill="${D}"/><circle cx="18.7" cy="9.8" r="0.7" fill="${D}"/>` +
    `<path fill="#8a6e55" d="M22 30.5l3-1l-0.4 2z"/>`,
  electriceel: () =>
    `<path fill="#4d5d4a" d="M2.5 14Q3 9 8 9.5Q13 10.5 14 16Q15 21 19 21Q23 21 24 16Q25 11 28.5 11Q31.5 11.5 31.5 14Q30 13 28.5 13.5Q27 14 26.5 17Q25 24 19 24Q12 24 11 17.5Q10.5 13.5 7.5 13Q5 13 4.2 15.5Z"/>` +
    `<path fill="#e39c4a" d="M4.2 15.5Q5 13 7.5 13Q10.5 13.5 11 17.5Q12 24 19 24Q25 24 26.5 17L27.6 17.2Q26 25.5 19 25.6Q10 25.5 9.5 18Q9 15 7.3 14.8Q5.5 15 4.8 16.5Z"/>` +
    `<circle cx="5.6" cy="11.6" r="1" fill="${D}"/>` +
    `<path fill="#fcd53f" d="M17 2l-4 7h3l-2 6l5-8h-3l2-5z"/><path fill="#fcd53f" d="M26 3l-3 5h2.2l-1.5 4.5l4-6h-2.3l1.6-3.5z"/>`,
  platypus: () =>
    `<path fill="#6d4534" d="M24 15Q31 13 31.5 18Q31 22 24 21Z"/>` +
    `<path fill="#3b3b3b" d="M8 20h3.5l-1 4.5h-3zM20 20h3.5l1 4.5h-3z"/>` +
    `<ellipse cx="16" cy="17.5" rx="10" ry="5.5" fill="#a56953"/><path fill="#d9a27a" d="M8 19Q16 23.5 24 19.5Q21 23 16 23Q10 23 8 19Z"/>` +
    `<path fill="#3b3b3b" d="M7 15Q3.5 14 0.8 15.2Q0 17 1 18.8Q4 20 7.5 19.2Z"/><circle cx="8.6" cy="15.5" r="0.9" fill="${D}"/>`,
  wombat: () =>
    `<path fill="#6d5440" d="M8 21h4v6a1 1 0 0 1-1 1H8zM21 21h4v6a1 1 0 0 1-1 1h-3z"/>` +
    `<path fill="#8e7058" d="M5 18Q5 9 16 9Q29 9 29 18.5Q29 23.5 24 23.5H10Q5 23.5 5 18Z"/>` +
    `<circle cx="7.8" cy="9.6" r="2.1" fill="#8e7058"/><circle cx="7.8" cy="9.6" r="1" fill="#c9a58a"/>` +
    `<path fill="#a8876d" d="M2 14.5Q2.5 10 8 10.5Q12 11.5 11.5 16Q11 19.5 6.5 19.5Q2 19.5 2 14.5Z"/>` +
    `<rect x="1.4" y="14.6" width="3.6" height="3" rx="1.2" fill="#3b2a22"/><circle cx="6.4" cy="13.4" r="1" fill="${D}"/>`,
};

module.exports = { bird, longBody, ratite, drawn, D };
