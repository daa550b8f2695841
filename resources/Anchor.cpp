// Anchors the resource library; the pictures themselves come from the resource compiler.
namespace orv { void resourcesLinked() {} }
