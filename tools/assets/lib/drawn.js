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
  platypus: () =>
    `<path fill="#6d4534" d="M24 15Q31 13 31.5 18Q31 22 24 21Z"/>` +
    `<path fill="#3b3b3b" d="M8 20h3.5l-1 4.5h-3zM20 20h3.5l1 4.5h-3z"/>` +
    `<ellipse cx="16" cy="17.5" rx="10" ry="5.5" fill="#a56953"/><path fill="#d9a27a" d="M8 19Q16 23.5 24 19.5Q21 23 16 23Q10 23 8 19Z"/>` +
    `<path fill="#3b3b3b" d="M7 15Q3.5 14 0.8 15.2Q0 17 1 18.8Q4 20 7.5 19.2Z"/><circle cx="8.6" cy="15.5" r="0.9" fill="${D}"/>`,
  // red kangaroo upright on its hind legs, leaning on its tail
  kangaroo: () =>
    `<path fill="#9c4424" d="M19 21Q26 23.5 31.6 30.2L29.2 31.4Q24 27.5 18.5 25.5Z"/>` +
    `<path fill="#9c4424" d="M12 10.5Q11 13.5 8.5 16.5L9.3 17.3Q12.3 15 13.4 12ZM13.5 12Q13 15.5 10.8 18.6L11.7 19.2Q14.4 16.5 15 13Z"/>` +
    `<path fill="#c2542d" d="M10.5 11Q10 7.5 13 7.4Q17 8 20 14Q24.5 20.5 23 25.5Q21 29 17 28Q12.5 26 11.7 19Z"/>` +
    `<path fill="#f1d3b3" d="M11 12.5Q11 22 15.5 27.2Q13.6 21 13.6 13.5Z"/>` +
    `<ellipse cx="19.5" cy="22.5" rx="4.6" ry="5.8" fill="#ad4a27" transform="rotate(-20 19.5 22.5)"/>` +
    `<path fill="#9c4424" d="M10.8 28.6h9.8a1.2 1.2 0 0 1 0 2.4h-9.8a1.2 1.2 0 0 1 0-2.4Z"/><path fill="#ad4a27" d="M17 25l3.6 1.2l-0.6 3.6l-3.6-.4Z"/>` +
    `<path fill="#c2542d" d="M8.5 0.8Q10.6 1.4 10.8 6L9.2 6.3Q8 3.5 8.5 0.8ZM11.4 1.2Q13.5 2.3 12.6 6.6L11.2 6.3Q10.8 3.5 11.4 1.2Z"/>` +
    `<path fill="#c2542d" d="M7.5 5.2Q11 4.2 12.6 6.8Q13.6 9.6 11.4 11Q8.5 11.8 4.6 10.6Q2.8 10 3 8.9Q4.4 6.3 7.5 5.2Z"/>` +
    `<path fill="#e08a64" d="M9.2 2.6Q10 3.6 10.1 5.6l-.6.1Q9.1 4 9.2 2.6Z"/>` +
    `<circle cx="8.4" cy="7.4" r="0.95" fill="${D}"/><circle cx="3.4" cy="9.2" r="0.8" fill="${D}"/>`,
  // an ant in side view: head, chest and a big round back part, six bent legs, elbowed feelers
  ant: () =>
    `<path fill="none" stroke="#6e2a14" stroke-width="1.2" stroke-linecap="round" stroke-linejoin="round" d="M12.5 17L9 21L7 27M14 17.5L14 22L12 28M15.5 17L19 21.5L21 27.5M6.5 10.5L5.5 6L2 4M8 10.2L8.5 5.5L6 2"/>` +
    `<ellipse cx="23.5" cy="15" rx="7" ry="5.4" fill="#a8401c" transform="rotate(-12 23.5 15)"/>` +
    `<path fill="#d0653a" d="M20 11.5Q24 9.5 28 11.5Q25 11.6 21.5 13Z"/>` +
    `<circle cx="17.2" cy="16.2" r="1.4" fill="#8a3418"/>` +
    `<ellipse cx="13.6" cy="15.6" rx="3.6" ry="2.5" fill="#a8401c" transform="rotate(-8 13.6 15.6)"/>` +
    `<circle cx="7.5" cy="13.2" r="3.6" fill="#8a3418"/>` +
    `<path fill="#6e2a14" d="M4.4 14.6Q2.6 15.6 3.3 17.2Q4.2 16 5.4 16.1Z"/>` +
    `<circle cx="6.3" cy="12.4" r="1" fill="${D}"/>`,
  // a stocky wolverine: arched back, low broad head with a pale brow, tan band along its side, bushy tail
  wolverine: () =>
    `<path fill="#33241b" d="M24.5 14.5Q30 12 31.6 16.5Q32 21 28 22Q27 19.5 24.5 19.5Z"/>` +
    `<path fill="#33241b" d="M7 19h3.8v6.8a1.2 1.2 0 0 1-1.2 1.2H7zM11.5 19h3.2v6.8a1 1 0 0 1-1 1h-2.2zM20 19h3.6v6.8a1 1 0 0 1-1 1H20zM24 18h3.2v7.8a1 1 0 0 1-1 1H24z"/>` +
    `<path fill="#e8dcc8" d="M7 26.2h3v.8H7zM20 26.2h2.6v.8H20z"/>` +
    `<path fill="#4a3426" d="M5.5 19Q5 10.5 14 9Q24 8 27 13.5Q29 19 25 22H9Q5.5 22 5.5 19Z"/>` +
    `<path fill="#d4a468" d="M10 15.5Q17 10.5 27 14.2L27.4 16.6Q17.5 13.2 10.6 18Z"/>` +
    `<circle cx="8.6" cy="9.6" r="1.7" fill="#33241b"/>` +
    `<path fill="#3a2a20" d="M1.6 15Q1.2 10.8 5 10Q9.6 9.3 11.2 12.6Q12.2 16.6 8.6 18.2Q4.6 19.2 2 17.4Q1 16.5 1.6 15Z"/>` +
    `<path fill="#c29466" d="M2.6 12.6Q6 9.8 10.6 11.6L10.7 12.9Q6.6 11.3 3.2 13.8Z"/>` +
    `<circle cx="5.6" cy="13.6" r="0.95" fill="#f4e8d8"/><circle cx="5.6" cy="13.6" r="0.6" fill="${D}"/><circle cx="1.6" cy="15.8" r="0.9" fill="${D}"/>`,
  // a mink bounding along: long, sleek, very dark, a long tail and a white chin
  mink: () =>
    `<path fill="#2e1a11" d="M23 18Q28.5 16.5 31.7 20.6Q31.4 22.4 29.8 21.6Q27 19.8 23.6 21.6Z"/>` +
    `<path fill="#2e1a11" d="M7.6 18.5l2.6.4l-.9 7.2h2.2v1.4H6.8zM20.2 18.6l3 .2l1.6 7.3h2v1.4h-4.2z"/>` +
    `<path fill="#4a2a1c" d="M6.6 15.6Q9 10 16 10.4Q23.4 10.8 25.8 16.4Q26.6 20.8 22.8 21.4Q16.4 18.2 10 21Q6.4 21.2 6.6 15.6Z"/>` +
    `<path fill="#6e4330" d="M11 12.4Q16.4 10.4 22.6 12.6Q16.8 11.8 11.6 13.8Z"/>` +
    `<path fill="#4a2a1c" d="M5.6 9.6Q9 9.2 10.8 12.4L11 17.4L6.8 18.4Q5.4 14 5.6 9.6Z"/>` +
    `<circle cx="7.2" cy="5.6" r="1.6" fill="#3a2117"/>` +
    `<path fill="#4a2a1c" d="M0.8 10.4Q1.2 6.6 4.8 6Q8.6 5.8 9.8 9Q10.2 12.4 6.8 13.3Q3.6 13.8 1.2 12.2Z"/>` +
    `<path fill="#f4f0ea" d="M1.3 11.9Q4 13.7 7.4 13Q5.4 14.7 2.8 14Z"/>` +
    `<circle cx="4.6" cy="8.6" r="0.95" fill="#f4e8d8"/><circle cx="4.6" cy="8.6" r="0.6" fill="${D}"/><circle cx="0.9" cy="10.9" r="0.8" fill="${D}"/>`,
  // a weasel standing up on its hind legs to look around: brown back, white front
  weasel: () =>
    `<path fill="#8a5230" d="M19 26.5Q24.5 27 26.5 22.5Q28.2 24.5 26.5 27.5Q23.5 30 18.5 29.5Z"/>` +
    `<path fill="#8a5230" d="M10.8 28.2h4.6v1.8h-5.4zM16 28.2h4.6v1.8h-5.4z"/>` +
    `<path fill="#a5673c" d="M11 28.5Q9.5 20 11.6 14Q13 10.5 16 10.8Q19.5 11.6 20 16.5Q21 22.5 20.4 28.5Z"/>` +
    `<path fill="#fff5e6" d="M11.2 27.8Q10.3 20 12 15Q13.4 12.6 14.8 14.8Q14.2 21.5 15.2 28.3Z"/>` +
    `<path fill="#a5673c" d="M11.6 17Q9 17.6 8.8 19.6Q10 20.4 12.2 18.8ZM13.5 17.6Q11.5 18.8 11.8 20.6Q13 21 14.4 19.3Z"/>` +
    `<circle cx="15.8" cy="4.6" r="1.6" fill="#8a5230"/>` +
    `<path fill="#a5673c" d="M8.8 8.4Q9 4.6 13 4.2Q17.2 4 17.8 7.6Q18 10.8 14.4 11.8Q10.6 12.4 8 10.7Q6.8 9.8 7.6 9.1Z"/>` +
    `<path fill="#fff5e6" d="M7.6 9.4Q10.5 11.6 14.6 11.2Q12.4 13.2 9.2 12Q7.6 11 7.6 9.4Z"/>` +
    `<circle cx="11.8" cy="7.3" r="1" fill="${D}"/><circle cx="7.6" cy="9.1" r="0.8" fill="${D}"/>`,
  // an okapi: dark chocolate body, pale face, big ears and bold white stripes on its hind legs
  okapi: () =>
    `<path fill="#3a2018" d="M13 17h2.4v11.2H13zM25 17h2.4v11.2H25z"/>` +
    `<path fill="#4e2b1f" d="M8.6 12.5Q12 10 18 10.8Q25.5 11.2 27.6 14.2Q29.2 18 26.4 19.6H11.4Q8 17.6 8.6 12.5Z"/>` +
    `<path fill="#4e2b1f" d="M10 17h2.6v11.4H10zM21.6 17.5h2.8v10.9h-2.8z"/>` +
    `<path fill="#f4ead6" d="M10 24.5h2.6v4h-2.6zM13 24.5h2.4v3.7H13zM21.6 24.5h2.8v4h-2.8zM25 24.5h2.4v3.7H25z"/>` +
    `<path fill="#f4ead6" d="M21.4 14.2h7v1.3h-7zM21.4 16.6h7v1.3h-7zM21.6 19h2.8v1.2h-2.8zM25 19h2.4v1.2H25zM21.6 21.4h2.8v1.2h-2.8zM25 21.4h2.4v1.2H25zM10 20.5h2.6v1.1H10zM13 20.5h2.4v1.1H13z"/>` +
    `<path fill="#4e2b1f" d="M5.4 6.6Q8.6 5.4 10.6 8L12.6 14L8.6 15.4Q6.6 11.2 5.4 6.6Z"/>` +
    `<path fill="#3a2018" d="M8.2 4.6L11.2 1.2Q12.4 2.6 10.4 5.6Z"/>` +
    `<path fill="#4e2b1f" d="M1.8 6.8Q2.8 3.4 6.8 3.4Q10 3.6 10.2 6.6Q10.2 9.2 7 9.8Q4 10.4 1.6 9.2Q0.8 8.2 1.8 6.8Z"/>` +
    `<path fill="#e8d7bd" d="M1.7 7.2Q4 6 7.4 6.6Q9.6 7.4 9.6 8.6Q8.4 9.6 6.6 9.9Q3.6 10.4 1.6 9.2Q1 8.2 1.7 7.2Z"/>` +
    `<path fill="#3a2018" d="M6 3.6L5.6 1.6h1.1l.4 2z"/>` +
    `<circle cx="6.4" cy="5.6" r="0.95" fill="${D}"/><circle cx="1.8" cy="8.2" r="0.7" fill="${D}"/>`,
  // a civet: long buff body with black spots, black legs, a black mask and a banded tail
  civet: () =>
    `<path fill="#d4c09a" d="M24.5 15Q29.5 15.5 31.4 21.5Q32 24 30.4 24.6Q29 20 24 18.5Z"/>` +
    `<path fill="#1c1c1c" d="M26.8 16.2l1.6.9l-1 1.6l-1.5-.8zM29.2 18.6l1.3 1.3l-1.4 1.1l-1-1.2zM30.6 21.8l1.2.6l-.6 1.8l-1.2-.4z"/>` +
    `<path fill="#2b2b2b" d="M7.5 19h3v7.5h-3zM11.5 19h2.8v7.5h-2.8zM19.5 19h3v7.5h-3zM23.5 18.5h2.8v8h-2.8z"/>` +
    `<path fill="#d4c09a" d="M6 17.5Q6 12 12 11.5Q21 11 25.5 13.5Q28 16.5 26 20.5Q24.5 22 21 22H10Q6 21.5 6 17.5Z"/>` +
    `<path fill="#2b2b2b" d="M9.5 12.2Q17 10 25 13.2L25.2 14.2Q17 11.5 9.8 13.6Z"/>` +
    `<g fill="#2b2b2b"><circle cx="12" cy="16" r="1"/><circle cx="15.5" cy="15" r="1"/><circle cx="19" cy="15.4" r="1"/><circle cx="22.4" cy="16" r="1"/><circle cx="13.6" cy="19" r="1"/><circle cx="17.2" cy="18.4" r="1"/><circle cx="20.8" cy="18.8" r="1"/><circle cx="24" cy="19.2" r="0.9"/></g>` +
    `<circle cx="8.2" cy="9.2" r="1.5" fill="#2b2b2b"/>` +
    `<path fill="#e6dcc8" d="M1 14.6Q2 10.6 6 10Q10 9.8 11 13Q11.4 16.6 8 17.4Q4.4 17.8 1.4 16Q0.6 15.4 1 14.6Z"/>` +
    `<path fill="#1c1c1c" d="M2.6 13.2Q5 11.4 8.4 12.6Q8.6 14.6 6.6 15.6Q4.2 16.2 2.8 15Z"/><path fill="#1c1c1c" d="M8 15.6Q10.4 14.6 10.8 16.2Q9.6 17.4 7.6 17.4Z"/>` +
    `<circle cx="5.4" cy="13.5" r="0.9" fill="#f4e8d8"/><circle cx="5.4" cy="13.5" r="0.55" fill="${D}"/><circle cx="1" cy="15.2" r="0.8" fill="${D}"/>`,
  // a lowland tapir: heavy round body, a short drooping trunk, white-rimmed ears, a little mane
  tapir: () =>
    `<path fill="#4a372d" d="M9 20h3.4v7.4a1 1 0 0 1-1 1H9zM21.6 20h3.4v7.4a1 1 0 0 1-1 1h-2.4z"/>` +
    `<path fill="#6a4f3f" d="M7 17Q6.5 9.5 16.5 9.2Q27.5 9 29 16.5Q29.6 22.4 24.5 22.6H11Q7 22.4 7 17Z"/>` +
    `<path fill="#6a4f3f" d="M12.6 20h3.2v7.4a1 1 0 0 1-1 1h-2.2zM25.4 20h3.2v7.4a1 1 0 0 1-1 1h-2.2z"/>` +
    `<path fill="#4a372d" d="M9 10.4Q13 8 17 9.4Q12.6 9.6 9.6 11.6Z"/>` +
    `<path fill="#6a4f3f" d="M3.6 10.8Q6 8 10 8.6Q13.2 9.6 13 13.6Q12.4 17.4 8.6 17.6Q6 17.4 4.8 16Q3 16.4 1.6 18.8Q0.4 19.8 0.4 18.6Q0.8 14.6 3.6 12.6Z"/>` +
    `<ellipse cx="9.4" cy="7.6" rx="1.6" ry="2.2" fill="#f4efe8" transform="rotate(-18 9.4 7.6)"/><ellipse cx="9.4" cy="7.8" rx="1.1" ry="1.7" fill="#4a372d" transform="rotate(-18 9.4 7.8)"/>` +
    `<path fill="#e8e0d6" d="M4 15.2Q6.4 17 9.2 16.8Q7.6 18 5.6 17.6Z"/>` +
    `<circle cx="7" cy="11.8" r="0.95" fill="${D}"/>`,
  // a giant anteater: a long thin snout, a great flag of a tail, the black and white shoulder band
  giantanteater: () =>
    `<path fill="#5e5046" d="M22.5 12Q27 4 31.6 7.5Q32.4 16 29.5 21.6Q27 23 24.6 21Q25.5 17 22.5 16.5Z"/>` +
    `<path fill="#3b3b3b" d="M20.6 20h3v7.4a1 1 0 0 1-1 1h-2zM24 19.5h2.8v8a1 1 0 0 1-1 1H24z"/>` +
    `<path fill="#8a7868" d="M7 18Q7 11 15.5 10.6Q24.5 10.4 26 16.5Q26.6 22 22 22H11Q7 22 7 18Z"/>` +
    `<path fill="#f5efe6" d="M9 20h3v8.4H9zM12.8 20h2.8v8.4h-2.8z"/><path fill="#1c1c1c" d="M9 24.6h3v1.6H9zM12.8 24.6h2.8v1.6h-2.8z"/>` +
    `<path fill="#1c1c1c" d="M8.4 15.4Q16 12.2 25.4 17.2L24.8 19.6Q16 15.6 9 18.4Z"/><path fill="#f5efe6" d="M8.4 14.2Q15.6 11.2 25.2 15.6L25.4 17.2Q16 12.6 8.5 15.6Z"/>` +
    `<path fill="#8a7868" d="M10 12.2Q5.6 12 0.6 16Q0 17 1 17Q6 15.8 10.6 17Z"/>` +
    `<circle cx="7.4" cy="13.8" r="0.85" fill="${D}"/><circle cx="9.8" cy="12" r="1.2" fill="#6e5a4a"/>`,
  // a blue-spotted stingray seen from above: a round disc, bright blue spots, a long whip of a tail
  stingray: () =>
    `<path fill="none" stroke="#8a6a2a" stroke-width="1.2" stroke-linecap="round" d="M18 24Q22 29 31 30.5"/>` +
    `<path fill="#6a5020" d="M25 28.6l2.2-.8l-.2 1.8z"/>` +
    `<path fill="#c9a54a" d="M15 2.8Q25 4.6 28.4 13Q27 22.4 17 25.6Q6.4 24 2.4 15Q4.6 5 15 2.8Z"/>` +
    `<path fill="#e0c476" d="M9 8Q15 4.8 21 7.6Q15 7.4 10.6 10.2Z"/>` +
    `<g fill="#1e90ff"><circle cx="9" cy="13" r="1.3"/><circle cx="21" cy="12.6" r="1.3"/><circle cx="15" cy="18" r="1.3"/><circle cx="11.2" cy="19" r="1.1"/><circle cx="19.6" cy="18.4" r="1.1"/><circle cx="6.4" cy="16.4" r="1"/><circle cx="24.4" cy="15.6" r="1"/><circle cx="14.8" cy="13.6" r="1"/><circle cx="17.6" cy="22" r="0.9"/><circle cx="24" cy="9.6" r="0.9"/><circle cx="6.8" cy="10.4" r="0.9"/></g>` +
    `<ellipse cx="12.4" cy="7.8" rx="1.4" ry="1.6" fill="#fff"/><ellipse cx="17.8" cy="7.6" rx="1.4" ry="1.6" fill="#fff"/><circle cx="12.4" cy="8.1" r="0.75" fill="${D}"/><circle cx="17.8" cy="7.9" r="0.75" fill="${D}"/>`,
  // a hummingbird hovering at a red flower, wings raised, its needle bill in the bloom
  hummingbird: () =>
    `<path fill="#44911b" d="M5.6 21h1.2v10.6H5.6z"/><path fill="#44911b" d="M6.4 27Q9.6 24.4 12 26Q9.4 28.2 6.4 28Z"/>` +
    `<path fill="#f8312f" d="M2 14.4Q6.2 12.4 10.4 14.4L8.4 21.4Q6.2 22.6 4 21.4Z"/><path fill="#ff6b6b" d="M3.6 15.2Q6.2 14.2 8.8 15.2L7.8 18.6Q6.2 19.2 4.6 18.6Z"/>` +
    `<path fill="#1e9a60" d="M21.4 19.6L29.6 26.8L27.6 28.4L19.6 22.4Z"/>` +
    `<path fill="#8fe3b5" d="M17 14Q16.4 3.2 25.4 0.6Q27.8 8.4 19.4 16Z"/>` +
    `<path fill="#2dbf7a" d="M13 15.4Q16 11.6 21 13.6Q24.4 16.4 22.6 21Q20 24 16.4 22.4Q13.2 20 13 15.4Z"/>` +
    `<path fill="#d8f5e3" d="M14 17.4Q15.6 21.6 20 22.6Q17 23.6 15 21.6Q13.6 19.6 14 17.4Z"/>` +
    `<path fill="#c9f0da" d="M18 14.6Q18.6 5.4 27.8 3.6Q28.8 10.4 20.6 16.8Z"/>` +
    `<circle cx="14.4" cy="12.8" r="3.6" fill="#2dbf7a"/>` +
    `<path fill="#f70a8d" d="M11.4 14.4Q13 17.2 16 16.6Q14.8 15.4 15 14Z"/>` +
    `<path fill="#2b2b2b" d="M11.4 12.6L5.6 15.4L11.2 13.8Z"/>` +
    `<circle cx="13.8" cy="11.8" r="0.95" fill="${D}"/>`,
  // a blue-grey fox (the arctic fox's blue morph, pale chest and tail tip): a long body and a great bushy
  // tail, unlike the white sitting hare of its level
  arcticfox: () =>
    `<path fill="#8d9db2" d="M10.6 20h2.2v7.6h-2.2zM21 20h2.2v7.6H21z"/>` +
    `<path fill="#b3c1d2" d="M22.5 17.5Q30.5 20 31.6 12.5Q32 7 28.2 5Q29.6 10.8 25.6 13.4Q23.8 14.4 21.8 14.4Z"/>` +
    `<path fill="#eef3f8" d="M28.2 5Q32 7 31.6 12.5Q30.6 9.4 28.4 8.6Z"/>` +
    `<ellipse cx="16" cy="17" rx="8.6" ry="4.8" fill="#b3c1d2"/>` +
    `<path fill="#b3c1d2" d="M8 20h2.3v7.6H8zM18.4 20h2.3v7.6h-2.3z"/>` +
    `<path fill="#eef3f8" d="M5.6 14Q7 20.5 11.5 20.5Q9.2 16.5 9.6 13.5Z"/>` +
    `<path fill="#b3c1d2" d="M3.8 9.4L4.4 3.2L8 7.8ZM7.6 8L10.4 3.4L10.8 9.4Z"/>` +
    `<path fill="#6f7f94" d="M4.9 7.8L5.2 5L6.8 7.3ZM8.8 7.6L10 5.5L10.2 8.2Z"/>` +
    `<circle cx="7.4" cy="11.2" r="4.1" fill="#b3c1d2"/>` +
    `<path fill="#b3c1d2" d="M4.4 10L0.4 13.8Q1.6 15.6 5.6 14.6Z"/><path fill="#eef3f8" d="M1 14.2Q3 13.8 5.8 14.6Q3 15.9 1.2 14.9Z"/>` +
    `<circle cx="0.9" cy="13.9" r="0.9" fill="${D}"/><circle cx="5.8" cy="10.6" r="0.95" fill="${D}"/>`,
  // a tan American badger, flat and close to the ground, white stripe over a black-and-white face, digging
  // claws: unlike the black skunk of its level with its tail held high
  badger: () =>
    `<path fill="#8a5a30" d="M-1 29Q4 22.5 11 29Z"/>` +
    `<path fill="#4a3a2c" d="M7 20h3v5.6H7zM24 20h3v5.6h-3zM12 21h2.8v4.6H12zM20 21h2.8v4.6H20z"/>` +
    `<path fill="#fff" d="M6.6 25.4l-.8 1.2M8.2 25.6l-.3 1.3M9.6 25.4l.1 1.3" stroke="#fff" stroke-width="0.6"/>` +
    `<path fill="#c4955a" d="M5 18Q5.4 12.4 14 11.8Q25 11.2 29.4 15Q31.6 18.2 29.6 21.2Q27.6 23 24 23H9.4Q5 22.6 5 18Z"/>` +
    `<path fill="#8f6a42" d="M9 13.6Q15 11.2 24 12Q28 12.8 29.4 15Q24 13.6 18 14.2Q12 14.8 9 13.6Z"/>` +
    `<path fill="#f4f0e8" d="M0.3 18.2Q0.8 13.2 5.6 12.4Q10.2 12 11.2 16Q11.6 20.2 7.6 21.2Q3 21.8 0.3 18.2Z"/>` +
    `<path fill="${D}" d="M2.6 16.4Q5.6 14.6 9 16.6Q8.4 19.6 5.2 19.6Q2.8 19.2 2.6 16.4Z"/>` +
    `<path fill="#f4f0e8" d="M0.6 16.4Q5 12.6 13.6 12.6V14Q6 14 1.2 17.6Z"/>` +
    `<circle cx="9.6" cy="12.6" r="1.3" fill="${D}"/><circle cx="0.8" cy="17.9" r="0.9" fill="${D}"/>` +
    `<circle cx="5.3" cy="16.9" r="0.75" fill="#fff"/>`,
  // a beaver sitting up: big orange front teeth and the flat, scaly paddle of a tail on the ground
  beaver: () =>
    `<ellipse cx="25" cy="26.6" rx="7" ry="3.4" fill="#4f4036" transform="rotate(-8 25 26.6)"/>` +
    `<path stroke="#6f5c4c" stroke-width="0.6" d="M20 24.6l1.6 4.6M23 24l1.6 4.8M26 23.6l1.6 4.6M29 23.4l1.2 4M18.8 26.4l12-2.2M19.4 28.2l11-2"/>` +
    `<path fill="#9a6338" d="M9 27Q5.6 18.4 10.8 12.4Q15 8.4 19.4 11.4Q24.4 16.2 22.4 27Z"/>` +
    `<path fill="#c08a5a" d="M11 26Q9 20 12 15Q14 20 16.5 26Z"/>` +
    `<path fill="#6d4a2a" d="M8 24h15v2H8z"/>` +
    `<circle cx="10.6" cy="10" r="5.2" fill="#9a6338"/><circle cx="13.2" cy="5.6" r="1.5" fill="#7a4c2a"/>` +
    `<ellipse cx="6.4" cy="12" rx="3" ry="2.4" fill="#c08a5a"/>` +
    `<path fill="#f59a2a" d="M5.2 13.6h1.7v3.6h-1.7zM7 13.6h1.7v3.6H7z"/><path fill="#c86a10" d="M6.9 13.6h.1v3.6h-.1z"/>` +
    `<circle cx="4" cy="11.2" r="1" fill="${D}"/><circle cx="9.6" cy="8.6" r="1" fill="${D}"/>` +
    `<path fill="#7a4c2a" d="M9.4 19.5Q12 17.6 14 19.6L12.6 21.4Q11 20.4 9.6 21.2Z"/>`,
  // a wombat: a low, round, heavy grey-brown mound on short thick legs, a big blunt head with a broad flat
  // dark nose and small round ears; unlike the tall emu and the face-on grey koala of its levels
  wombat: () =>
    `<path fill="#5e5044" d="M9.4 21.6h3.8v4.8a1.2 1.2 0 0 1-1.2 1.2H9.4zM24 21h3.8v5.4a1.2 1.2 0 0 1-1.2 1.2H24z"/>` +
    `<path fill="#877868" d="M5.6 21.4Q5.2 11.4 16 8.8Q26.4 7.4 30.2 14Q32.6 20 29.6 23.6Q26.8 26 19 26H10.2Q5.8 25.6 5.6 21.4Z"/>` +
    `<path fill="#716354" d="M10.6 11.8Q15 8.8 19 8.6Q26.4 7.8 30.2 14Q25.6 10.4 19.4 10.6Q14.4 10.6 10.6 11.8Z"/>` +
    `<path fill="#a09080" d="M8.2 22.8Q16 26.8 28.6 24.4Q25.8 26 19 26H10.2Q8.4 25 8.2 22.8Z"/>` +
    `<path fill="#877868" d="M12.8 22.2h4.2v5.4a1.2 1.2 0 0 1-1.2 1.2h-3zM20.2 22.2h4.2v5.4a1.2 1.2 0 0 1-1.2 1.2h-3z"/>` +
    `<path fill="#ece2d4" d="M12.6 28.2h1.1v1.2h-1.1zM14.4 28.2h1.1v1.2h-1.1zM20 28.2h1.1v1.2H20zM21.8 28.2h1.1v1.2h-1.1z"/>` +
    `<path fill="#716354" d="M5 13Q4.4 8.6 6.6 8Q8.8 8 9.2 12.4ZM9.4 12.4Q9.6 8 11.8 8Q13.8 8.8 13 13Z"/>` +
    `<path fill="#b89a8e" d="M6 12.4Q5.8 9.6 6.9 9.3Q8 9.5 8.2 12.2ZM10.4 12.2Q10.6 9.4 11.6 9.3Q12.6 10 12.2 12.6Z"/>` +
    `<path fill="#877868" d="M1 16.8Q1.6 12 7.4 11.8Q13 11.6 14.4 15.8Q15.2 21 10.6 22.8Q5.2 24 2.4 22.2Q0.8 21 0.8 19Z"/>` +
    `<path fill="#2e2824" d="M-0.6 17.4Q-0.4 14.4 2.4 14.2Q5 14.2 6 16.4Q6.4 19.4 5 20.6Q3.2 21.4 0.8 21Q-0.6 20.4 -0.6 17.4Z"/>` +
    `<path fill="#5a504a" d="M0.4 15.6Q2.6 15 4.8 15.6Q2.6 15.8 0.6 16.6Z"/>` +
    `<ellipse cx="1.2" cy="18.6" rx="0.65" ry="0.95" fill="#141210"/><ellipse cx="3.8" cy="18.6" rx="0.65" ry="0.95" fill="#141210"/>` +
    `<circle cx="8.8" cy="15.4" r="1" fill="${D}"/><circle cx="8.5" cy="15.1" r="0.3" fill="#fff"/>`,
  // a Virginia opossum on the move: white face with dark eye patches and a pink nose, black ears, a grizzled
  // grey coat, dark legs with pink feet and a long bare tail; grey and white beside the orange dingo,
  // frilled lizard and squirrel of its level
  opossum: () =>
    `<path fill="none" stroke="#e0b0aa" stroke-width="1.5" stroke-linecap="round" d="M25 19.4Q30.6 20.6 30.8 25.4Q30.8 29.6 27.2 29.6Q24.8 29.4 25.2 27"/>` +
    `<path fill="none" stroke="#4a4648" stroke-width="2" stroke-linecap="round" d="M24 19Q26.4 19.4 27.6 20.4"/>` +
    `<path fill="#2b2b2b" d="M9.8 19h2.8v6.8H9.8zM20.6 19h2.8v6.8h-2.8z"/>` +
    `<path fill="#f0b3ad" d="M9 25.4h3.6v1.6H9zM19.8 25.4h3.6v1.6h-3.6z"/>` +
    `<path fill="#a7a6ab" d="M8 16.4Q8.6 10.6 16 10.4Q24.4 10.2 26.6 15Q27.6 19.6 24.6 21.4Q20 22.6 14 22Q8.4 21.2 8 16.4Z"/>` +
    `<path fill="#7d7c82" d="M11.4 11.6Q17.6 9 24 11.2Q26.4 12.8 26.8 15.4Q22 12.2 16.4 12.6Q13.4 12.8 11.4 11.6Z"/>` +
    `<path stroke="#e4e3e6" stroke-width="0.6" stroke-linecap="round" d="M14 12.2l.6-1.2M17 11.6l.4-1.2M20 11.8l.3-1.2M23 12.6l.5-1"/>` +
    `<path fill="#2b2b2b" d="M12.6 19h2.8v7.2h-2.8zM23.6 18.6h2.8v7.4h-2.8z"/>` +
    `<path fill="#f0b3ad" d="M11.8 25.8h3.6v1.6h-3.6zM22.8 25.8h3.6v1.6h-3.6z"/>` +
    `<ellipse cx="10.2" cy="8.6" rx="2.2" ry="2.4" fill="#1c1c1c"/><ellipse cx="10" cy="6.9" rx="1.1" ry="0.6" fill="#d8c8c4"/>` +
    `<path fill="#f4f0ea" d="M13 11.6Q12.6 8.8 9.4 9.2Q5.6 10 3.4 13.2Q1.8 15.2 0.4 16.6Q0.4 17.6 1.6 17.6Q5.6 17.6 9 18.4Q12.8 18.6 13.6 15.6Z"/>` +
    `<ellipse cx="7.6" cy="12.6" rx="1.9" ry="1.4" fill="#3a3638" transform="rotate(-25 7.6 12.6)"/>` +
    `<circle cx="7.4" cy="12.6" r="0.85" fill="${D}"/><circle cx="7.1" cy="12.3" r="0.3" fill="#fff"/>` +
    `<ellipse cx="0.9" cy="16.8" rx="1.1" ry="0.9" fill="#f28a9c"/>`,
  // a hippopotamus filling its tile: a huge barrel of a body on stubby legs, the great head with its mouth
  // wide open (pink inside, white tusks), little ears and eyes on top
  hippopotamus: () =>
    `<path fill="#6c5f74" d="M11.6 22h3.8v6.6a1.2 1.2 0 0 1-1.2 1.2h-2.6zM25 21.6h3.8v7a1.2 1.2 0 0 1-1.2 1.2H25z"/>` +
    `<path fill="#8c7e96" d="M7 17Q6.8 7 18.6 6.6Q30 6.4 31.6 15.6Q32.4 23.4 27 25.2Q22 26.6 16 26.2Q9.4 25.8 7.6 22.6Q7 20.4 7 17Z"/>` +
    `<path fill="#7a6c84" d="M14 8Q20 6 26 7.6Q30.4 9.6 31.4 14Q27 9.6 20.6 9.4Q17 9.4 14 8Z"/>` +
    `<path fill="#d5a6ad" d="M9.4 22.6Q18 26.8 29 23.8Q27 25.6 22 26.2Q16 26.6 11.6 25.4Q9.8 24.6 9.4 22.6Z"/>` +
    `<path fill="#8c7e96" d="M14.6 22.4h4.4v6.6a1.2 1.2 0 0 1-1.2 1.2h-3.2zM21.4 22.4h4.4v6.6a1.2 1.2 0 0 1-1.2 1.2h-3.2z"/>` +
    `<path fill="#6c5f74" d="M14.6 29.2h4.4v1h-4.4zM21.4 29.2h4.4v1h-4.4z"/>` +
    `<path fill="#e46a82" d="M0.8 9.2L13 13.4L13.2 19.8L1 21.2Z"/><path fill="#c4466a" d="M4 19.6Q8 16.6 13 17.4L13.2 19.8L4.4 20.8Z"/>` +
    `<path fill="#8c7e96" d="M0.4 21.6Q0.4 20.2 2 20.2L12.4 19.2Q15.6 19.6 15.6 22.4Q15.2 26 11.2 26H3.6Q0.4 25.8 0.4 23.4Z"/>` +
    `<path fill="#d5a6ad" d="M0.8 23.6Q6 25.4 12.8 24.6Q11.8 26 10 26H3.4Q1.2 25.8 0.8 23.6Z"/>` +
    `<path fill="#8c7e96" d="M2.4 2.2Q8.4 0.4 13.2 3.4Q16.8 6.2 15.6 12Q14.8 14.6 12.6 14.2L1.4 10.6Q-0.6 9.8 -0.2 7.2Q0.4 3.2 2.4 2.2Z"/>` +
    `<path fill="#fff" d="M1.8 20.6l1.2-4.2l1.3 4.1zM9.4 19.8l1-3l1 2.9zM2.2 10l1 2.4l.9-2z"/>` +
    `<path fill="#b690a0" d="M1.2 8.4Q6 9.4 11 11.8Q6 11.4 1 9.6Z"/>` +
    `<circle cx="12.8" cy="2" r="1.5" fill="#6c5f74"/><circle cx="12.8" cy="2.2" r="0.75" fill="#d5a6ad"/>` +
    `<circle cx="10" cy="3.2" r="1.7" fill="#8c7e96"/><circle cx="9.9" cy="3.2" r="0.9" fill="${D}"/><circle cx="9.6" cy="2.9" r="0.3" fill="#fff"/>` +
    `<ellipse cx="1.8" cy="4.4" rx="0.8" ry="0.55" fill="#4a3f52"/><ellipse cx="4.4" cy="3.4" rx="0.8" ry="0.55" fill="#4a3f52"/>`,
  // a mottled narwhal, its long spiral tusk reaching up out of the tile's corner: unlike the grey shark
  narwhal: () =>
    `<path fill="#f2e6c2" d="M4 15.8L0.2 2.6L1.6 2.2L5.6 15.2Z"/>` +
    `<path stroke="#b8a474" stroke-width="0.55" d="M0.4 4.6l1.5-.6M1 6.8l1.5-.6M1.6 9l1.6-.6M2.3 11.2l1.6-.6M3 13.4l1.5-.6"/>` +
    `<path fill="#aebdca" d="M25 15.6Q28.4 11 31.8 10.6Q31 14.6 29.6 16.6Q31 19 31.8 22.4Q28.4 21.6 25 17.8Z"/>` +
    `<path fill="#dfe8ef" d="M3.6 17.4Q4 12.2 11 11Q19.4 9.8 24.6 14L28 16.8Q25 21.4 19 22.4Q10 23.8 6 21.4Q3.6 20 3.6 17.4Z"/>` +
    `<path fill="#f6f9fb" d="M5 19.4Q12 22 24 19.6Q20 22.2 15 22.6Q8 23 5 19.4Z"/>` +
    `<path fill="#6e8496" d="M10 12.4a1.2 .9 0 1 0 .1 0zM14.6 11.6a1.3 1 0 1 0 .1 0zM19 12.2a1.2 .9 0 1 0 .1 0zM22.6 13.8a1 .8 0 1 0 .1 0zM12.4 14.8a.9 .7 0 1 0 .1 0zM17 14.6a1 .8 0 1 0 .1 0zM25.6 15.8a.9 .7 0 1 0 .1 0z"/>` +
    `<path fill="#8a9cac" d="M12 20Q15 24 17.6 24.6Q17 21.6 15.6 20.4Z"/>` +
    `<circle cx="7.4" cy="16.2" r="0.95" fill="${D}"/><path fill="none" stroke="#6e8496" stroke-width="0.6" d="M4 18.6Q6 19.4 8.2 18.8"/>`,
  // an electric eel is a long fish, not a snake: a wavy dark body with an orange belly fin, stretched across
  // the tile between bright sparks
  electriceel: () =>
    `<path fill="#ffd21f" d="M8.6 2L5.4 7.6H8.4L6.2 12.2L12.2 5.8H9.2L11.6 2Z"/><path fill="#ffd21f" d="M22 3L19.6 7.4H22L20.4 11L25.2 6H22.8L24.8 3Z"/>` +
    `<path fill="#ffd21f" d="M16.4 22.6L14.6 26.2H16.6L15.2 29.6L19.4 25H17.6L19 22.6Z"/>` +
    `<path fill="#e8922a" d="M6 18.6Q9.6 17 12.6 19.8Q15.8 22.4 19.6 20.6Q23.4 18.4 26.6 19.2Q29.6 20.2 31.6 20Q29 22 26.4 21.4Q23.2 20.8 20 22.8Q15.6 25 12 22.2Q9 20 6 20.6Z"/>` +
    `<path fill="#4d4a40" d="M0.6 15.4Q1 11.2 5.6 11.2Q10 11.2 12.8 14.2Q15.8 17.4 19.4 15.8Q23.2 13.4 26.8 14.8Q30.2 16.2 31.8 19.6Q28.4 18.8 26.2 18.4Q23.2 17.8 20.2 19.6Q15.6 22 12 19.4Q9 17 6 18Q1.2 19.2 0.6 15.4Z"/>` +
    `<path fill="#6f6a5a" d="M2 13.6Q5 12 9 13.4Q12 15 13.6 16.4Q11.4 15.6 9 15Q5 14 2 15Z"/>` +
    `<circle cx="4.2" cy="14" r="1.4" fill="#fff"/><circle cx="4" cy="14" r="0.8" fill="${D}"/>` +
    `<path fill="none" stroke="${D}" stroke-width="0.6" d="M0.8 16.4Q2.4 17 4 16.6"/>`,
  // a frilled lizard running upright with its great orange frill spread round its head
  frilledlizard: () =>
    `<path fill="#a8743c" d="M19 22Q26.4 21 31.6 26.6L31 28Q26 24.4 20.4 26Z"/>` +
    `<path fill="#8a5a2a" d="M15.4 22.4l-2.6 6.2h-2.4v1.4h3.6l3.2-6.2zM19.6 22.2l1.4 6.4h-2.2v1.4h3.6l-1-7.6z"/>` +
    `<path fill="#a8743c" d="M11 16.6Q16.6 16.2 20.2 21.2Q21 24.4 18.2 24.6Q14.4 24.6 12 21.4Q10 19 11 16.6Z"/>` +
    `<path fill="#8a5a2a" d="M13 18.6l-3 3.2l-1.6-.6l.4 1.2l2 .2l3.4-2.6z"/>` +
    `<circle cx="10.2" cy="10.6" r="9" fill="#e0561f"/><circle cx="10.2" cy="10.6" r="7.6" fill="#f59a2a"/>` +
    `<path stroke="#d0501a" stroke-width="0.8" d="M10.2 10.6L10.2 3M10.2 10.6L4.8 5.2M10.2 10.6L2.6 10.6M10.2 10.6L4.8 16M10.2 10.6L15.6 5.2M10.2 10.6L17.8 10.6M10.2 10.6L15.6 16"/>` +
    `<ellipse cx="10.2" cy="11" rx="3.4" ry="3.8" fill="#a8743c"/>` +
    `<path fill="#ffd6a0" d="M7.6 12.4Q10.2 16.4 12.8 12.4Q10.2 13.6 7.6 12.4Z"/>` +
    `<circle cx="8.8" cy="9.8" r="0.85" fill="${D}"/><circle cx="11.6" cy="9.8" r="0.85" fill="${D}"/>`,
  // a jerboa hops on two long hind feet; its tail, far longer than its body, ends in a black-and-white tuft
  jerboa: () =>
    `<path fill="none" stroke="#c99a5a" stroke-width="1.2" stroke-linecap="round" d="M16 18.5Q24 21.6 26.6 14Q28 8.6 29.4 5"/>` +
    `<ellipse cx="29.8" cy="4" rx="1.7" ry="2.4" fill="${D}" transform="rotate(20 29.8 4)"/><circle cx="30.6" cy="2.2" r="1.1" fill="#fff"/>` +
    `<path fill="#c99a5a" d="M13.6 19.6L15.6 26.6L9 27.2V28.6H17.4L18 26.8L16.4 19Z"/>` +
    `<ellipse cx="15" cy="19" rx="3.4" ry="4.2" fill="#d9b27a" transform="rotate(-20 15 19)"/>` +
    `<ellipse cx="11.6" cy="15.6" rx="5" ry="4.4" fill="#d9b27a" transform="rotate(-25 11.6 15.6)"/>` +
    `<path fill="#fff5e6" d="M8 16.6Q9.6 20.6 13.4 20.4Q11 18.6 10.6 16Z"/>` +
    `<path fill="#c99a5a" d="M8.6 17.6l-1.6 2.4l.8.4l1.8-2.2z"/>` +
    `<ellipse cx="9.6" cy="5.4" rx="1.6" ry="3.4" fill="#d9b27a" transform="rotate(22 9.6 5.4)"/><ellipse cx="9.7" cy="5.6" rx="0.8" ry="2.4" fill="#f0b8a8" transform="rotate(22 9.7 5.6)"/>` +
    `<circle cx="7" cy="10.4" r="3.7" fill="#d9b27a"/>` +
    `<circle cx="6.4" cy="9.8" r="1.35" fill="${D}"/><circle cx="6" cy="9.4" r="0.4" fill="#fff"/><circle cx="3.5" cy="11.4" r="0.6" fill="#8a5a3a"/>`,
  // a mountain lion at full length: a long tawny body on long legs, a small head and a long dark-tipped tail
  cougar: () =>
    `<path fill="#a87a44" d="M12.6 18.6h2.4v8.8h-2.4zM23 18.4h2.4v8.8H23z"/>` +
    `<path fill="none" stroke="#c9975a" stroke-width="2.2" stroke-linecap="round" d="M26.4 13.8Q31 15.6 30.6 21.4Q30.4 25 28.6 26.6"/>` +
    `<path fill="none" stroke="#3b2a20" stroke-width="2.2" stroke-linecap="round" d="M29.4 25.6Q29 26.2 28.6 26.6"/>` +
    `<path fill="#c9975a" d="M7.6 15Q8.4 11.2 15 11.2H23Q27.4 11.6 27.8 15.6Q27.8 19.4 25 19.8H11Q7.6 19.4 7.6 15Z"/>` +
    `<path fill="#efdcbc" d="M10 18.4Q17 20.4 25.6 18.6Q25 19.8 23 19.8H12Q10.4 19.6 10 18.4Z"/>` +
    `<path fill="#c9975a" d="M9.6 18.6h2.4v8.8H9.6zM20 18.4h2.4v8.8H20z"/>` +
    `<path fill="#efdcbc" d="M9.2 26.6h3.2v1.4H9.2zM19.6 26.6h3.2v1.4h-3.2z"/>` +
    `<circle cx="7.6" cy="7.8" r="1.6" fill="#3b2a20"/><circle cx="7.6" cy="8" r="0.8" fill="#c9975a"/>` +
    `<circle cx="5.8" cy="11.6" r="4" fill="#c9975a"/>` +
    `<path fill="#f6ead4" d="M1.6 12.6Q2 10.6 4.4 11Q5.6 12.6 5 14.6Q3.6 15.8 2.2 14.8Q1.4 13.8 1.6 12.6Z"/>` +
    `<path fill="#3b2a20" d="M4.2 12.8Q5.4 13.4 4.6 15Q4.2 13.8 3.6 13.4Z"/>` +
    `<path fill="#c86a6a" d="M1.4 12.2l1.4-.4l-.6 1.2z"/><circle cx="4.6" cy="10.2" r="0.9" fill="${D}"/>`,
  // a slim grey banded mongoose running low, its long tail tapering up behind
  mongoose: () =>
    `<path fill="#7a7868" d="M24 16Q29.6 15.6 31.8 9.4Q32.2 15.2 29.2 18.4Q26.6 20.2 24.4 19.8Z"/>` +
    `<path fill="#5e5c50" d="M9 19h2.3v6.6a.9 .9 0 0 1-.9 .9H9zM21.6 18.6h2.3v7a.9 .9 0 0 1-.9 .9h-1.4z"/>` +
    `<path fill="#8f8d7a" d="M6 16.6Q6.6 13.2 12 12.8Q20 12.4 24.6 14.2Q27 16.4 25.4 19.2Q24 20.4 21 20.4H10Q6 20 6 16.6Z"/>` +
    `<path fill="#4f4d42" d="M12.4 13l1.3-.1l.2 3.6l-1.2.1zM15.4 12.8h1.3v3.6h-1.3zM18.4 12.8l1.3.1l-.1 3.6l-1.2-.1zM21.4 13.3l1.3.4l-.6 3.4l-1.2-.3z"/>` +
    `<path fill="#8f8d7a" d="M12 19h2.3v6.6a.9 .9 0 0 1-.9 .9H12zM18.6 19h2.3v6.6a.9 .9 0 0 1-.9 .9h-1.4z"/>` +
    `<circle cx="8" cy="12.6" r="1.2" fill="#6a685a"/>` +
    `<path fill="#8f8d7a" d="M0.2 16.6Q1 13.6 4.6 12.6Q8.6 12 10 14.8Q10.6 17.6 7.4 18.4Q3.8 18.8 0.4 17.6Z"/>` +
    `<circle cx="5.4" cy="14.6" r="0.9" fill="${D}"/><circle cx="0.5" cy="16.9" r="0.75" fill="${D}"/>`,
  // a round, hunched bandicoot: a long pointed snout, big pointed ears and pale bars across its rump
  bandicoot: () =>
    `<path fill="#8a5e3a" d="M24.6 20.6Q29 21.4 31.6 24.6L31 25.4Q27.6 23 24.4 22.6Z"/>` +
    `<path fill="#7a5232" d="M9.6 20h2.4v6.8H9.6zM21 20.6h2.6v6.4H21z"/>` +
    `<path fill="#a8784e" d="M7.6 20Q7.2 11.4 16 10.4Q23.4 10 25.6 16.4Q26.6 21.4 23 22.4H11Q7.8 22.2 7.6 20Z"/>` +
    `<path fill="#f0dcbc" d="M19.4 11.2l1.8.4l-.4 6l-1.6-.2zM22.2 12.4l1.6.8l-1 5.4l-1.4-.4zM24.4 14.6l1.2 1l-1.6 4.4l-1.1-.6z"/>` +
    `<path fill="#ecd6b4" d="M9.2 20Q15 22.6 22.6 21.6Q21 22.6 19 22.4H11Q9.4 21.6 9.2 20Z"/>` +
    `<path fill="#a8784e" d="M7.2 9.4L8.2 3.4L10.6 8.6Z"/><path fill="#e7a99a" d="M8 8.2L8.5 5.2L9.8 8.1Z"/>` +
    `<path fill="#a8784e" d="M10 14.6Q8.2 10.6 4.6 11.4Q1.8 12.4 0 16.8Q0.2 17.6 1.2 17.4Q5.6 16.6 8.6 17.6Q10.4 17 10 14.6Z"/>` +
    `<circle cx="6.2" cy="13" r="0.9" fill="${D}"/><circle cx="0.5" cy="16.8" r="0.65" fill="${D}"/>`,
};

module.exports = { bird, ratite, drawn, D };
