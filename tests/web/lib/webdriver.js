// A small W3C WebDriver client over node's fetch: enough to start a session, load pages, run
// scripts, take screenshots and send pointer actions.
'use strict';


class WebDriverError extends Error {}

// How long a command may take before the browser is taken for gone (a driver whose browser died
// never answers); a script may run for as long as the session's script timeout, and a little more.
const COMMAND_TIMEOUT_MS = 120000;
const SCRIPT_TIMEOUT_MS = 240000;

async function request(base, method, path, body, timeout = COMMAND_TIMEOUT_MS) {
  let response;
  try {
    response = await fetch(base + path, {
      method,
      headers: body === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(timeout),
    });
  } catch (error) {
    const why = error.name === 'TimeoutError' ? `no answer within ${timeout / 1000} s: the browser may be gone` : error.message;
    throw new WebDriverError(`${method} ${path}: ${why}`);
  }
  const text = await response.text();
  let answer;
  try {
    answer = JSON.parse(text);
  } catch (_) {
    throw new WebDriverError(`${method} ${path}: the driver answered ${response.status} "${text.slice(0, 200)}"`);
  }
  const value = answer.value;
  if (!response.ok || (value && value.error)) {
    throw new WebDriverError(`${method} ${path}: ${(value && value.error) || response.status}: ${(value && value.message) || text.slice(0, 200)}`);
  }
  return value;
}

// A session of a driver listening at `base` (http://127.0.0.1:PORT).
class Session {
  static async start(base, capabilities) {
    const value = await request(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    return new Session(base, value.sessionId, value.capabilities);
  }

  constructor(base, id, capabilities) {
    this.base = base;
    this.id = id;
    this.capabilities = capabilities;
  }

  send(method, path, body, timeout) {
    return request(this.base, method, `/session/${this.id}${path}`, body, timeout);
  }

  navigate(url) {
    return this.send('POST', '/url', { url });
  }

  refresh() {
    return this.send('POST', '/refresh', {});
  }

  // Runs `fn(arg)` in the page; a promise it answers is awaited. The function travels as its
  // source text, as every WebDriver script does.
  execute(fn, arg) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn.toString()})(arguments[0]))
        .then((value) => done({ value: value === undefined ? null : value }), (error) => done({ error: String(error && error.stack || error) }));`;
    const body = { script, args: [arg === undefined ? null : arg] };
    return this.send('POST', '/execute/async', body, SCRIPT_TIMEOUT_MS + 10000).then((answer) => {
      if (answer && answer.error) throw new WebDriverError(`a script in the page failed: ${answer.error}`);
      return answer ? answer.value : null;
    });
  }

  setTimeouts(timeouts) {
    return this.send('POST', '/timeouts', timeouts);
  }

  setWindowRect(rect) {
    return this.send('POST', '/window/rect', rect);
  }

  async screenshot() {
    return Buffer.from(await this.send('GET', '/screenshot'), 'base64');
  }

  performActions(actions) {
    return this.send('POST', '/actions', { actions });
  }

  releaseActions() {
    return this.send('DELETE', '/actions');
  }

  close() {
    return this.send('DELETE', '').catch(() => {});
  }
}

module.exports = { Session, WebDriverError, SCRIPT_TIMEOUT_MS };
