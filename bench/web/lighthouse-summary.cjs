'use strict';
// One line of scores and one of timings from a Lighthouse JSON report.
// lighthouse-summary.cjs REPORT NAME
const report = require(require('node:path').resolve(process.argv[2]));
const scores = Object.values(report.categories).map((c) => `${c.id} ${Math.round(c.score * 100)}`);
const metrics = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
                 'cumulative-layout-shift', 'speed-index']
    .map((id) => `${id} ${report.audits[id].displayValue}`);
console.log(`${process.argv[3]}: ${scores.join(', ')}\n  ${metrics.join(', ')}`);
