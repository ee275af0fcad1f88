// Runs inside the game's module (linked with --pre-js): the player's data folder lives in the
// browser's persistent storage (IndexedDB). It is loaded before the game starts and saved after
// every store write; one save runs at a time, and a write during a save asks for one more.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  var dir = '/data';
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('mischief-data');
  FS.syncfs(true, function (error) {
    if (error) err('mischief: the saved progress could not be loaded: ' + error);
    removeRunDependency('mischief-data');
  });
  var saving = false, again = false;
  Module['mischiefSaveData'] = function save() {
    if (saving) { again = true; return; }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) err('mischief: progress could not be saved: ' + error);
      if (again) { again = false; save(); return; }
      if (Module['onDataSaved']) Module['onDataSaved']();
    });
  };
  Module['mischiefSaving'] = function () { return saving || again; };
}]);
