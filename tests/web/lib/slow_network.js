// A phone's slow network, as DevTools' "Slow 4G" preset throttles it: about 1.6 Mbit/s down,
// 750 kbit/s up, 150 ms of latency.
'use strict';

const SLOW_4G = {
  offline: false,
  latency: 150,
  downloadThroughput: (1.6 * 1024 * 1024) / 8,
  uploadThroughput: (750 * 1024) / 8,
};

async function throttleNetwork(cdp, conditions = SLOW_4G) {
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', conditions);
}

module.exports = { SLOW_4G, throttleNetwork };
