#include "engine/inspector/InspectorPage.h"

namespace Engine::InspectorPage {

const std::string_view kHtml = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Remote inspector</title>
<link rel="stylesheet" href="/inspector.css">
</head>
<body>
<header><strong>Remote inspector</strong>
<input id="password" type="password" placeholder="password" autocomplete="current-password">
<span id="status">not connected</span></header>
<pre id="log"></pre>
<form id="console"><input id="line" placeholder="lua print(1 + 1)" autocomplete="off"><button>Run</button></form>
<script src="/inspector.js"></script>
</body>
</html>
)html";

const std::string_view kStyle =
    R"css(body { margin: 0; font: 14px sans-serif; background: #1d1f21; color: #ddd; display: flex; flex-direction: column; height: 100vh; }
header { padding: 6px 10px; background: #2b2e31; display: flex; gap: 8px; align-items: center; }
#log { flex: 1; overflow-y: auto; margin: 0; padding: 6px 10px; font: 13px monospace; white-space: pre-wrap; }
#log .Warning { color: #e6c07b; } #log .Error, #log .Exception, #log .Assert { color: #ef6b73; }
#log .answer { color: #8fd18f; } #log .asked { color: #7fb3ff; }
form { display: flex; gap: 6px; padding: 6px 10px; background: #2b2e31; }
#line { flex: 1; font: 13px monospace; }
#status { margin-left: auto; color: #999; }
)css";

const std::string_view kScript = R"js('use strict';
const logView = document.getElementById('log');
const statusView = document.getElementById('status');
const passwordField = document.getElementById('password');
let after = 0;

function headers() { return { 'X-Inspector-Password': passwordField.value }; }

function show(text, kind) {
  const line = document.createElement('div');
  line.className = kind;
  line.textContent = text;
  const atEnd = logView.scrollTop + logView.clientHeight >= logView.scrollHeight - 4;
  logView.appendChild(line);
  while (logView.childNodes.length > 2000) logView.removeChild(logView.firstChild);
  if (atEnd) logView.scrollTop = logView.scrollHeight;
}

async function poll() {
  if (passwordField.value) {
    try {
      const response = await fetch('/api/log?after=' + after, { headers: headers(), cache: 'no-store' });
      if (response.ok) {
        const page = await response.json();
        for (const line of page.lines) show(line.text, line.type);
        after = page.next;
        statusView.textContent = 'connected';
      } else {
        statusView.textContent = response.status === 401 ? 'wrong password' : 'error ' + response.status;
      }
    } catch (error) {
      statusView.textContent = 'not connected';
    }
  }
  setTimeout(poll, 500);
}

document.getElementById('console').addEventListener('submit', async (event) => {
  event.preventDefault();
  const field = document.getElementById('line');
  const line = field.value;
  if (!line) return;
  show('> ' + line, 'asked');
  try {
    const response = await fetch('/api/command', { method: 'POST', headers: headers(), body: line });
    show(await response.text(), response.ok ? 'answer' : 'Error');
    if (response.ok) field.value = '';
  } catch (error) {
    show(String(error), 'Error');
  }
});

poll();
)js";

}  // namespace Engine::InspectorPage
