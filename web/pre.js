// Before main, on the page's thread: the data folder is IndexedDB's, read in before the app
// starts; packaged pictures and sounds are the app's to decode, not the browser's.
if (!ENVIRONMENT_IS_PTHREAD) {
  Module.noImageDecoding = true;
  Module.noAudioDecoding = true;
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("data folder");
    FS.syncfs(true, (error) => {
      if (error) console.error("data folder: cannot read IndexedDB: " + error);
      removeRunDependency("data folder");
    });
  });

  // The packages that arrive on demand (ResourceGroups.web.cpp), by the prefix of the resources
  // they hold (a folder's ends with "/"); a package's loader (file_packager's) is fetched when
  // one of them is first asked for, and they are there once its data is in the file system.
  Module.resourcePackages = @HUROOF_PACKAGES@;
  Module.packageState = {};
  // How far a package has come, 0 to 1, or -1 once when it could not be had (no network and no
  // copy in the cache): the next ask tries again.
  Module.packageProgress = (name) => {
    let state = Module.packageState[name];
    if (!state) {
      if (!Module.packageWatched) {
        Module.packageWatched = true;
        // A loader ends by removing its run dependency, once its files are written.
        const removeDependency = Module.removeRunDependency;
        Module.removeRunDependency = (id) => {
          const m = /^datafile_packages\/(.+)\.data$/.exec(id);
          if (m && Module.packageState[m[1]]) Module.packageState[m[1]].ready = true;
          removeDependency(id);
        };
        // Its download's failure is an exception thrown in the request's handler.
        self.addEventListener("error", (event) => {
          const m = /packages\/([^/ ]+)\.data/.exec(event.message || "");
          if (m && Module.packageState[m[1]]) Module.packageState[m[1]].failed = true;
        });
      }
      state = Module.packageState[name] = { ready: false, failed: false };
      const script = document.createElement("script");
      script.src = "packages/" + name + ".js";
      script.onerror = () => { state.failed = true; };
      document.body.appendChild(script);
    }
    if (state.ready) return 1;
    if (state.failed) {
      delete Module.packageState[name];
      return -1;
    }
    const download = (Module.dataFileDownloads || {})["packages/" + name + ".data"];
    return download && download.total ? 0.99 * download.loaded / download.total : 0;
  };
  // What an earlier visit opened is in the service worker's cache: loaded again at the start,
  // from there, so that it is at hand as it was (a review goes back to past lessons).
  Module.loadCachedPackages = async () => {
    if (!("caches" in self)) return;
    for (const name of new Set(Object.values(Module.resourcePackages)))
      if (await caches.match("packages/" + name + ".data")) Module.packageProgress(name);
  };
}
