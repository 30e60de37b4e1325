// Linked into the browser's modules (--pre-js): the data folder, /data, kept in the
// browser's IndexedDB. It is read in before main runs; Module.persist() writes back
// what changed, one write at a time, and resolves once all asked for so far is kept.
// The page also keeps it whenever it is hidden (a tab switched or closed, an app left).
// Tabs of the app share the folder: each writes only the files it changed (and removes
// only those it removed), one tab at a time where the browser has Web Locks, and a history
// another tab wrote since this one read it is first merged into this tab's, so that both
// tabs' answers are kept. Without IndexedDB the folder lives for this run only, and the
// module says so once.
const DATA_FOLDER = "/data", DATA_LOCK = "mathmeadow data folder", THEIR_HISTORY = "/tmp/their-history.db";
let dataKnown = {};  // every file's time as this tab last read or wrote it (IndexedDB keeps the same)

const dataMount = () => FS.lookupPath(DATA_FOLDER).node.mount;
function dataTimes() {
  let times = {};
  IDBFS.getLocalSet(dataMount(), (error, local) => {
    if (error) throw error;
    times = Object.fromEntries(Object.entries(local.entries).map(([path, e]) => [path, e.timestamp.getTime()]));
  });
  return times;
}

Module.preRun = [].concat(Module.preRun || [], () => {
  FS.mkdir(DATA_FOLDER);
  FS.mount(IDBFS, {}, DATA_FOLDER);
  addRunDependency("data folder");
  FS.syncfs(true, (error) => {
    if (error) err(`data folder: cannot read the browser's storage (${error}); values last this run only`);
    dataKnown = dataTimes();
    removeRunDependency("data folder");
  });
});

// Merges the other tab's copy of a history (`contents`) into this tab's file at `path`.
function mergeTheirs(path, contents) {
  if (!Module._mm_web_merge_history) return;  // a module that keeps one tab's history only
  FS.writeFile(THEIR_HISTORY, contents);
  if (!Module.ccall("mm_web_merge_history", "number", ["string", "string"], [path, THEIR_HISTORY]))
    err(`data folder: another tab's ${path} could not be merged; this tab's is kept`);
  FS.unlink(THEIR_HISTORY);
}

// One write of the folder: the other tabs' new histories merged in, then every file this
// tab changed put, and every one it removed deleted, in one transaction.
const writeData = () => new Promise((done, fail) => IDBFS.getRemoteSet(dataMount(), (error, remote) => {
  if (error) return fail(error);
  const before = dataTimes();
  const theirs = Object.keys(remote.entries).filter((path) => path.endsWith("/history.db") && path in before &&
                                                          remote.entries[path].timestamp.getTime() !== dataKnown[path]);
  const contents = {};
  const merged = () => {
    // From here to the puts nothing waits, so no frame records an answer between the two.
    for (const path of theirs) if (contents[path]) mergeTheirs(path, contents[path]);
    const now = dataTimes();
    const put = Object.keys(now).filter((path) => now[path] !== dataKnown[path] || theirs.includes(path)).sort();
    const gone = Object.keys(dataKnown).filter((path) => !(path in now) && path in remote.entries).sort().reverse();
    if (!put.length && !gone.length) return done();
    const write = remote.db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
    const files = write.objectStore(IDBFS.DB_STORE_NAME);
    for (const path of put) IDBFS.loadLocalEntry(path, (e, entry) => { if (!e) files.put(entry, path); });
    for (const path of gone) files.delete(path);
    write.onerror = (event) => { event.preventDefault(); fail(write.error); };
    write.oncomplete = () => {
      for (const path of put) dataKnown[path] = now[path];
      for (const path of gone) delete dataKnown[path];
      done();
    };
  };
  if (!theirs.length) return merged();
  const read = remote.db.transaction([IDBFS.DB_STORE_NAME], "readonly");
  for (const path of theirs)
    IDBFS.loadRemoteEntry(read.objectStore(IDBFS.DB_STORE_NAME), path, (e, entry) => { if (!e) contents[path] = entry.contents; });
  read.onerror = (event) => { event.preventDefault(); fail(read.error); };
  read.oncomplete = merged;
}));

let persisting = null, persistAgain = false, persistFailed = false;
Module.persist = () => {
  if (persisting) {
    persistAgain = true;
    return persisting;
  }
  const locked = typeof navigator !== "undefined" && navigator.locks ? navigator.locks.request(DATA_LOCK, writeData) : writeData();
  persisting = locked.catch((error) => {
    if (!persistFailed) err(`data folder: cannot write to the browser's storage (${error})`);
    persistFailed = true;
  }).then(() => {
    persisting = null;
    if (!persistAgain) return undefined;
    persistAgain = false;
    return Module.persist();
  });
  return persisting;
};
if (typeof document !== "undefined") {
  document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") Module.persist(); });
  addEventListener("pagehide", () => Module.persist());
}
