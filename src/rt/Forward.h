#pragma once
// The names of the runtime's classes (namespace rt) that headers mention
// without needing the definition (a reference, a pointer, an rt::Ref). A header includes this
// instead of declaring such names itself; a name a header needs is added here, in its namespace.

namespace rt {
class AlphaMaskSprite;
class Array;
class Bitmap;
class BitmapData;
class ByteArray;
class ClassInfo;
class ColorMatrixFilter;
class ColorTransform;
class Connections;
class DataEvent;
class Date;
class Dictionary;
class DisplayObject;
class DisplayObjectContainer;
class DynObject;
class ErrorEvent;
class Event;
class EventDispatcher;
class ExtensionContext;
class File;
class FileReference;
class FocusEvent;
class Function;
class GlowFilter;
class Graphics;
class HTTPStatusEvent;
class IOErrorEvent;
class InteractiveObject;
class KeyboardEvent;
class Loader;
class LoaderContext;
class LocationChangeEvent;
class MouseEvent;
class MovieClip;
class Object;
class Point;
class ProgressEvent;
class Rectangle;
class SecurityErrorEvent;
class Shape;
class SimpleButton;
class Sound;
class SoundChannel;
class Sprite;
class Stage;
class StageWebView;
class StatusEvent;
class TextEvent;
class TextField;
class TextFormat;
class ThrottleEvent;
class Timer;
class TimerEvent;
class URLLoader;
class Value;
class XML;
class XMLList;
}  // namespace rt
namespace rt::kit {
class AnalyticsTracker;
class GBitmapMovieClip;
class GHBox;
class GVBox;
class GView;
class MovieClipCacher;
}  // namespace rt::kit
namespace rt::tween {
class TweenLite;
class TweenMax;
}  // namespace rt::tween
