// Linked into the browser's modules (--pre-js): the data folder, /data, kept in the
// browser's IndexedDB. It is read in before main runs; Module.persist() writes back
// what changed, one write at a time, and resolves once all asked for so far is kept.
// The page also keeps it whenever it is hidden (a tab switched or closed, an app left).
// Without IndexedDB the folder lives for this run only, and the module says so once.
Module.preRun = [].concat(Module.preRun || [], () => {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("data folder");
  FS.syncfs(true, (error) => {
    if (error) err(`data folder: cannot read the browser's storage (${error}); values last this run only`);
    removeRunDependency("data folder");
  });
});

let persisting = null, persistAgain = false, persistFailed = false;
Module.persist = () => {
  if (persisting) {
    persistAgain = true;
    return persisting;
  }
  persisting = new Promise((done) => FS.syncfs(false, (error) => {
    if (error && !persistFailed) err(`data folder: cannot write to the browser's storage (${error})`);
    persistFailed ||= Boolean(error);
    done();
  })).then(() => {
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
