// Reads LaTeX math, one formula a line, from standard input and typesets each
// with KaTeX (renderToString, throwOnError). Prints "FAIL <line>\t<error>" for
// every formula KaTeX rejects (lines counted from 1) and exits with 1 when any
// failed, 0 when all typeset, and 2 when KaTeX cannot be loaded.
//
// Usage: node katex_check.js [path/to/katex.js]
// Without a path the Debian package's copy is used, then a module on
// NODE_PATH.

'use strict';

const candidates = [];
if (process.argv.length > 2) {
    candidates.push(process.argv[2]);
}
candidates.push('/usr/share/javascript/katex/katex.js', 'katex');

let katex = null;
for (const candidate of candidates) {
    try {
        katex = require(candidate);
        break;
    } catch (error) {
        // Try the next place.
    }
}
if (katex === null || typeof katex.renderToString !== 'function') {
    process.stderr.write('KaTeX not found (tried ' + candidates.join(', ') + ')\n');
    process.exit(2);
}

const chunks = [];
process.stdin.on('data', (chunk) => chunks.push(chunk));
process.stdin.on('end', () => {
    const lines = Buffer.concat(chunks).toString('utf8').split('\n');
    let checked = 0;
    let failed = 0;
    lines.forEach((line, index) => {
        const formula = line.replace(/\r$/, '');
        if (formula.length === 0) {
            return;
        }
        ++checked;
        try {
            katex.renderToString(formula, {throwOnError: true, strict: 'ignore'});
        } catch (error) {
            ++failed;
            const message = String(error && error.message ? error.message : error);
            process.stdout.write('FAIL ' + (index + 1) + '\t' + message.replace(/\s+/g, ' ') + '\n');
        }
    });
    process.stdout.write('checked ' + checked + ', failed ' + failed + '\n');
    process.exit(failed === 0 ? 0 : 1);
});
