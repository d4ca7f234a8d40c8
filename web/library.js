// Helpers that SDL's audio code on the page calls by name; the link keeps them through this
// function's dependencies.
mergeInto(LibraryManager.library, {
  brightowl_keep_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  brightowl_keep_audio_helpers: function() {},
});
