// The page around the game: it checks for WebGL 2, turns its query into the game's command line
// (?bot&day=0&seed=1 runs as --bot --day 0 --seed 1), mounts the player's folder on the
// browser's storage, shows the download and hands the canvas to the game.
(function () {
  'use strict';
  const body = document.body;
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const statusLine = document.getElementById('status');
  const progress = document.getElementById('progress');
  const summary = document.getElementById('summary');
  // The game's user folder under the home Emscripten gives it ($HOME/.local/share/Tumblewick).
  const storageRoot = '/home/web_user/.local/share';

  function setState(state) { body.dataset.state = state; }

  function show(id, text) {
    loading.hidden = true;
    const card = document.getElementById(id);
    card.hidden = false;
    if (text) document.getElementById('failure').textContent = text;
  }

  function commandLine(query) {
    const args = [];
    for (const [key, value] of new URLSearchParams(query)) {
      if (!/^[a-z][a-z0-9-]*$/.test(key)) continue;
      args.push('--' + key);
      if (value !== '') args.push(value);
    }
    return args;
  }

  function hasWebGl2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  if (!hasWebGl2()) {
    show('no-webgl');
    setState('no-webgl');
    return;
  }

  // One tab at a time keeps the player's folder: a second tab plays without saving, as a second
  // copy of the desktop game does, instead of overwriting the first one's progress.
  function holdStorageLock(granted) {
    if (!navigator.locks) return granted(true);
    navigator.locks.request('tumblewick-player-folder', { ifAvailable: true }, function (lock) {
      granted(!!lock);
      return lock ? new Promise(function () {}) : null;
    });
  }

  // The player's files with their sizes and a checksum, one a line: the page shows them so
  // that a test can see the folder survive a reload.
  function describePlayerFolder() {
    const FS = Module.FS;
    const lines = [];
    function walk(path) {
      let names;
      try { names = FS.readdir(path); } catch (e) { return; }
      for (const name of names.sort()) {
        if (name === '.' || name === '..') continue;
        const full = path + '/' + name;
        const stat = FS.stat(full);
        if (FS.isDir(stat.mode)) { walk(full); continue; }
        if (/\.log$/.test(name)) continue;  // the log is rewritten by every run
        const bytes = FS.readFile(full);
        let sum = 0;
        for (let i = 0; i < bytes.length; ++i) sum = (sum * 31 + bytes[i]) >>> 0;
        lines.push(full.substring(storageRoot.length + 1) + ' ' + bytes.length + ' ' + sum.toString(16));
      }
    }
    walk(storageRoot);
    return lines.join('\n');
  }

  // The in-memory folders (and a mounted storage's root) start open to every user; the game keeps
  // its files only in folders no one else could write, so they are closed as a home folder is.
  function closePlayerFolders() {
    for (let path = storageRoot; path; path = path.substring(0, path.lastIndexOf('/'))) {
      Module.FS.chmod(path, 0o755);
    }
  }

  function mountPlayerFolder() {
    const FS = Module.FS;
    Module.addRunDependency('player-folder');
    holdStorageLock(function (owner) {
      FS.mkdirTree(storageRoot);
      if (!owner) {
        Module.twNotice = 'Tumblewick is open in another tab: this tab will not save.';
        document.querySelector('.hint').textContent = Module.twNotice;
        closePlayerFolders();
        Module.removeRunDependency('player-folder');
        return;
      }
      FS.mount(FS.filesystems.IDBFS, {}, storageRoot);
      FS.syncfs(true, function (error) {
        if (error) console.error('The browser storage could not be read: ' + error);
        else Module.twStorage = { busy: false, again: false };
        body.dataset.storedAtStart = describePlayerFolder();
        closePlayerFolders();
        Module.removeRunDependency('player-folder');
      });
    });
  }

  window.Module = {
    canvas: canvas,
    arguments: commandLine(window.location.search),
    preRun: [mountPlayerFolder],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      const m = text.match(/\(([\d.]+)\/([\d.]+)\)/);
      if (m) {
        progress.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
        statusLine.textContent = 'Carrying in the plates\u2026 ' + (Number(m[1]) / 1048576).toFixed(0) + ' of ' +
          (Number(m[2]) / 1048576).toFixed(0) + ' MB';
      } else if (text) {
        statusLine.textContent = text;
      }
    },
    onGameStarted: function () {
      loading.hidden = true;
      setState('running');
      canvas.focus();
    },
    onStartFailed: function (message) {
      show('failed', message);
      setState('failed');
    },
    onRunEnded: function (line, status, litPixels) {
      if (line) summary.textContent = line;
      body.dataset.status = String(status);
      body.dataset.litPixels = String(litPixels);
      body.dataset.storedAtEnd = describePlayerFolder();
      if (!Module.twStorage) return setState('ended');
      // What the run wrote is in the browser's storage before the page says it has ended.
      Module.FS.syncfs(false, function () { setState('ended'); });
    },
  };

  // Browsers start sound only after a gesture: the first click, tap or key resumes it.
  function resumeSound() {
    const sdl = window.Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  for (const kind of ['pointerdown', 'keydown', 'touchstart'])
    window.addEventListener(kind, resumeSound, { capture: true });
  canvas.addEventListener('pointerdown', function () { canvas.focus(); });

  setState('loading');
  const script = document.createElement('script');
  script.src = 'tumblewick.js';
  script.onerror = function () { show('failed', 'tumblewick.js could not be loaded.'); setState('failed'); };
  document.body.appendChild(script);
})();
