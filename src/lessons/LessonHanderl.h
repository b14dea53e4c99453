#pragma once
// The controller of the lesson screen. It takes a lesson's data file read whole into the lesson
// model (LessonLoader.cpp, LessonModelLoader.h), moves through it step by step with auto-play
// (LessonNavigation.cpp), shows each step (LessonPresentation.cpp) with the view of its kind
// (StepView.h), asks and checks its questions (LessonQuestions.cpp, LessonConnect.cpp,
// LessonTrace.cpp) and hands each step's sounds to the SoundPlayer (LessonSounds.cpp).

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "lessons/AnswerHistory.h"
#include "lessons/LessonModel.h"
#include "lessons/LessonModelLoader.h"
#include "lessons/PraisePopup.h"
#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/media/Texture.h"
#include "platform/ui/Geometry.h"

namespace pugi {
class xml_document;
}
namespace engine {
class AspectRatioFitter;
class AudioSource;
class Button;
class InputField;
class LayoutRect;
class LineWidget;
class RawImage;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine
class SoundPlayer;
class TraceBoard;
namespace lessons {
struct TraceVerdict;
}

class LessonHanderl : public engine::CloneableComponent<LessonHanderl> {
 public:
  // --- Widgets, assigned by the scene.
  engine::Handle<engine::Text> TraceTXT;
  engine::Handle<engine::Text> LessonNameTextObject;
  engine::Handle<engine::Text> CurentStepText;
  engine::Handle<engine::Text> HeaderTextObject;
  engine::Handle<engine::Text> ParegraphSubTextObject;
  engine::Handle<engine::SceneObject> ImageContainer;
  engine::Handle<engine::SceneObject> ImageContainer_FullScreen;
  // Shown and hidden with the full-screen picture, behind it.
  engine::Handle<engine::SceneObject> FullScreenBackdrop;
  engine::Handle<engine::SceneObject> TF_Panel;
  engine::Handle<engine::SceneObject> MCQ_Panel;
  std::vector<engine::Handle<engine::SceneObject>> ChoosesTextBTNArray;
  engine::Handle<engine::SceneObject> MCQImgePanel;
  std::vector<engine::Handle<engine::RawImage>> ChoosesImageComponnetArray;
  std::vector<engine::Handle<engine::Button>> ChoRawImageBTNsArray;
  engine::Handle<engine::SceneObject> CompleteAnsPanel;
  engine::Handle<engine::SceneObject> right_AnswersCaseImageObject;
  // Pops up after a right answer (optional: a screen may have none).
  engine::Handle<PraisePopup> Praise;
  // The closing step after the last one: the stars of this run, praise, the way back to the list
  // and on to the next letter (optional: a screen may have none).
  engine::Handle<engine::SceneObject> LessonEndPanel;
  engine::Handle<engine::Text> LessonEndStars;
  // The closing step's way on to the next letter: not shown after the alphabet's last.
  engine::Handle<engine::SceneObject> LessonEndNextLetter;
  engine::Handle<engine::SceneObject> wrog_AnswersCaseImageObject;
  engine::Handle<engine::Button> NextButton;
  engine::Handle<engine::Button> PrevButton;
  engine::Handle<engine::Button> NextParagraphButton;
  engine::Handle<engine::Button> PrevParagraphButton;
  engine::Handle<engine::Button> TrueButton;
  engine::Handle<engine::Button> FalseButton;
  engine::Handle<engine::InputField> CompleteInputTextField;
  engine::Handle<engine::Button> ShowMyAnsweButton;
  engine::Handle<engine::Button> CheckMyAnsweButton;
  // The keyboard of a complete-the-answer step: letter tiles (buttons, each with a text widget
  // among its children) that type their letter into the field, and a tile that deletes the last.
  std::vector<engine::Handle<engine::SceneObject>> LetterTilesArray;
  engine::Handle<engine::Button> DeleteTileButton;
  engine::Handle<engine::SceneObject> right_wrong_SoundEffectGameObgict;
  engine::Handle<engine::Toggle> AoutPToggleCom;
  // The connect question: its panel, the places of its two rows (each a button with an outline,
  // a child "Label" text and a child "Picture" raw image) and one line per pair.
  engine::Handle<engine::SceneObject> ConnectPanel;
  std::vector<engine::Handle<engine::SceneObject>> ConnectFirstRowArray;
  std::vector<engine::Handle<engine::SceneObject>> ConnectSecondRowArray;
  std::vector<engine::Handle<engine::LineWidget>> ConnectLinesArray;
  // The line from the item a finger drags to the finger, while it drags (optional).
  engine::Handle<engine::LineWidget> ConnectDragLine;
  // The font sizes of the connect items: a word's, and a larger one for a letter's form alone,
  // whose shape is what the child tells apart.
  int ConnectWordFontSize = 30;
  int ConnectFormFontSize = 40;
  // The tracing step: the board over the step's picture of the letter, and the stars it earns.
  engine::Handle<TraceBoard> LetterTraceBoard;
  engine::Handle<engine::Text> TraceStarsText;
  // Where a plain step stands its text beside its picture, on a screen wide enough for the two
  // side by side (the scene's layout sets it; a row of no width: the text over the picture).
  // Anchored at the screen's top centre, the text by its top centre and the picture by its bottom
  // centre; the picture's size is its largest. A step with only one of them has its places alone.
  // On a tall screen the text stands under the picture instead, larger by `textScale`.
  struct SideBySidePlaces {
    float width = 0;
    engine::Vec2 textAt{}, textSize{};
    engine::Vec2 pictureAt{}, pictureSize{};
    engine::Vec2 textAloneAt{}, textAloneSize{};
    engine::Vec2 pictureAloneAt{}, pictureAloneSize{};
    float textScale = 1;
  } SideBySide;

  // --- Found or measured when the screen starts.
  engine::Handle<engine::RawImage> ImageContainerComponent;
  engine::Handle<engine::RawImage> ImageContainerComponent_FullScreen;
  engine::Handle<engine::AspectRatioFitter> Image_ASpecRatFilterComp;
  engine::Handle<engine::AspectRatioFitter> Image_ASpecRatFilterComp_FullScreen;
  engine::Handle<engine::AudioSource> right_wrong_SoundEffectAudioSource;
  engine::Handle<SoundPlayer> Sound_Player;
  float OrigianlSubTextHeight = 0;
  float OrigianlSubTextWidth = 0;
  float OrignalPicHight = 0;
  int maxButtonNumber = 0;
  int maxTileNumber = 0;  // length of LetterTilesArray
  std::vector<engine::Handle<engine::Button>> ChoosesTextBTN_CompArray;
  engine::Color DefColorChosesTEXT_BUTON;
  engine::Color RightColorChosesTEXT_BUTON;
  engine::Color WrongColorChosesTEXT_BUTON;
  int main_Refrence_width = 1440;
  int maxConnectNumber = 0;  // places in each connect row
  engine::Color ImageConnectColoer;
  engine::Color TextConnectColoer;

  // --- Loader settings.
  std::string XmlFolder = "AppData/xml0";
  std::string unitsFname = "units";
  std::string unitPrfexfileName = "unit";
  std::string LessonsDataSubFileName = "lesson";
  std::string ImageFolderName = "AppData/xml0";
  std::string SoundFolderName = "AppData/xml0";
  bool CanRandom = false;
  std::string Normal_ParagraphKeyWord = lessons::keyword::Plain;
  std::string TF_ParagraphKeyWord = lessons::keyword::TrueFalse;
  std::string MCQ_ParagraphKeyWord = lessons::keyword::Choice;
  std::string COM_ParagraphKeyWord = lessons::keyword::Complete;
  std::string MCH_ParagraphKeyWord = lessons::keyword::Connect;
  std::string TRC_ParagraphKeyWord = lessons::keyword::Trace;
  std::string VID_ParagraphKeyWord = lessons::keyword::Video;
  std::string Xml_Seperator = "_SBR_";
  std::string Xml_is_ImageKeyword = "IS_IMAGE";
  std::string Xml_is_SoundKeyword = "IS_SOUND";  // a connect item that is a sound
  std::string Right_Xml_KeyWord = "YES";
  std::string False_Xml_KeyWord = "NO";
  std::string Null_text_Xml_KeyWord = "NULLTEXT";

  // --- The lesson loaded, whole (LessonModelLoader): every step reads it. A load replaces it only
  // when it succeeds, UnloadLesson empties it.
  lessons::LessonModel Model;

  // --- The bound fields of the lesson, mirrors of the model filled when it is taken (order texts
  // joined by Xml_Seperator), indexed by file index. Nothing reads them back.
  std::shared_ptr<pugi::xml_document> LessonXml;
  int UnitID = 0;
  int lessonID = 0;
  std::string Unit_name;
  std::string LessonName;
  int CountOfParagraphes = 0;
  std::vector<std::string> AllParagraphesType_Array;
  std::vector<std::string> AllParagraphsHedersTXT_Array;
  std::vector<std::string> AllParagraphsHedersAnimation_Array;
  std::vector<std::string> IsCulculateAns_Array;
  std::vector<int> NumberOfTextPartesForEachParagraph_Array;
  std::vector<std::vector<std::string>> AllSubTextTXT_2D_List;
  std::vector<std::vector<std::string>> AllSubTextAnimation_2D_List;
  std::vector<std::vector<std::string>> AnswersTextForParagraphes_2D_List;
  std::vector<std::vector<engine::PictureRef>> ImageForParagraphes_2D_List;
  std::vector<std::vector<std::string>> RandomIdsForMCQChoswes_2D_List;
  std::vector<std::vector<std::string>> RandomIdsForConnectPartes_2D_List;
  // The tiles of each complete-the-answer step, drawn at load: letters joined by Xml_Seperator,
  // empty when the tiles cannot spell the answer, Null_text_Xml_KeyWord for other kinds.
  std::vector<std::vector<std::string>> LetterTilesForComplete_2D_List;
  int TotalSteps = 0;
  std::vector<int> randomParagraphsIIDsList;

  // --- Position, move guard and auto-play.
  int CurrentParagraphID = 0;
  int CurrentSubTextOfParagraphID = 0;
  int CurrentStep = 0;
  int NumberofFrameWaitttingAfterNextParagraph = 100;
  int CurrntNumberofFrameWaitttingAfterNextParagraph = 0;
  bool canGoNextOrPrevLesson = false;
  bool AutoPlay = false;
  bool WaiteforSoundEnd = false;
  int shiftInAutoPlayInSceond = 5;
  int CurrentIDBeforWating = -1;

  void start() override;
  void update() override;
  void Trace(std::string txt);

  // Loader (a faulty data file ends StrartLesson with std::runtime_error and leaves the lesson
  // loaded before, if any, as it was).
  void StrartLesson(std::string _UnitName, std::string _LessonName);
  // Loads LessonXml into a model and takes it; throws at a fault, leaving the model as it was.
  void readLessonXmlFile();
  void UnloadLesson();
  void ClearArray(std::vector<std::string>& arr);
  void ClearArray(std::vector<int>& arr);
  std::string removeExtraSpaces(std::string str);
  std::vector<int> GenerateRandomIntArray(int Arrlenght, int excludeNumber);
  bool searchInIntArray(std::span<const int> Array, int number);
  std::string convertIntArrayToStringWithSeperator(const std::vector<int>& intArr);
  void GenerateRandumUniqeIntArray(std::vector<int>& randomList, int mini, int max, int length);
  static void SetRandomSeed(int seed);

  // Navigation.
  void NextParagraph();
  void PrevParagraph();
  void SkipForwardSubParagraphs();
  void SkipBackSubParagraphs();
  void RepeateParagraph();
  void SetAutoPlay(bool _AutoPlay);
  bool IsThereMore_SubPragraphs();
  int getGurrentStep();
  engine::Routine WaitingNextParagraph();

  // Presentation.
  void SetUpScreen();
  // Reads the sizes and places the screen gives the sub-text, the picture and the answers: when
  // the screen starts, and again when it was laid out anew (a resized window, a banner's strip).
  void MeasureScreen();
  // Fits the current step to the places measured last, keeping what was typed, joined or marked.
  void LayOutCurrentStep();
  void setUpScreenForCurrentParagraph();
  void setHeaderTex();
  void setSubText(std::string CurrntSub);
  void setImage(std::string CurntSubtext);
  void ResizeSubTextObjectInCaseNoPictuer(bool noPic);
  void hideAllQestionsElelments();
  void show_hide_anserCaseObject(bool show);
  void Show_Tf_Icon();
  void Show_MCQ_Icon();
  void Show_COM_Icon();
  // The prepared full-screen view of the step's picture, shown and hidden by controls of the scene.
  void ShowFullScreenPicture();
  void HideFullScreenPicture();

  // Questions.
  void AddButtonListener();
  void RemoveBouttonListener();
  std::vector<std::string> GetCurrentAnswersArray();
  bool IsImageMCQQestion();
  void SetMCQText();
  void SpeakPressedChoices();
  void EmptyCompleteText();
  void ClickOnTrueBoutton();
  void ClickOnFalseBoutton();
  void ClickOnMCQBoutton(int ClickedButtonID);
  int Get_Radomized_Right_Answer_ID();
  void ClickOnShowMyAnswer();
  void ShowRightAnsInComplteCase();
  void ClickOnCheckMyAnswer();
  void ShowLetterTiles();
  void ClickOnLetterTile(int TileID);  // 1-based, as the tiles are shown
  void ClickOnDeleteTile();
  bool comapirAnswers(std::string str1, std::string str2);
  void AnswersEffect(bool RightAnswer);
  void ChangeBouttonColor(engine::Button* BTN, engine::Color clr);

  // Connect questions. A place number is 1-based: 1 … maxConnectNumber for the first row,
  // maxConnectNumber + 1 … 2 maxConnectNumber for the second.
  void ShowConnectQuestion();
  void GenerateConnectTexter(bool AddToFirstRaw, bool AddToSecondRaw, int SecondRowFirstElementID,
                             std::vector<std::string> TempAnswerArray,
                             std::vector<int> RnadomizArray);
  void AddConnectText(bool AddToFirstRaw, bool AddToSecondRaw, int SecondRowFirstElementID,
                      std::vector<std::string> TempAnswerArray, std::vector<int> RnadomizArray);
  void ClickOnConnectBoutton(int OrginalClickID);
  void Connect2ObjectWithLine(int Object1_ID, int Object2_ID);
  void HideAllConnectOutLine();
  void HideOrShowOutLine(engine::SceneObject* GObj, bool Hide);
  int ShiftIfConnectLesThanMax(int maxLe, int CurrentLe);
  // Draws the line of a pair between its two places; false when they make no pair.
  bool placeConnectLine(int Object1_ID, int Object2_ID);
  void drawConnectLines();
  // Each place as wide as the scene made it and as tall as its row, a picture's shrunk to the
  // picture's shape.
  void fitConnectPlaces();
  int ConnectedPairsCount() const { return connectedPairs_; }
  bool AllPairsConnected() const { return connectedPairs_ >= connectPairCount_; }
  // The rows emptied and hidden, nothing chosen or joined.
  void hideConnectQuestion();
  // A drag from one item to another: the first is chosen (unless it already is), the second tapped.
  void ConnectDragged(int FromID, int ToID);
  // The drag line from the item at FromID to a point of the window, and its end.
  void ConnectDragTo(int FromID, engine::Vec2 windowPosition);
  void EndConnectDrag();

  // Tracing steps: the stroke paths of the step ("Strokes" + N beside "Text" + N) on the board,
  // judged after every pen stroke.
  void ShowTraceQuestion();
  void JudgeTrace();
  std::string GetCurrentStrokesText();

  // The score kept as progress (LessonProgress): the first answer to each question step counts (a
  // connect question's first wrong pair or all its pairs joined, a tracing step's first wrong
  // stroke or its letter traced), a shown answer counts as a wrong first answer, and a lesson
  // whose last step was shown is finished when it closes.
  void CountFirstAnswer(bool right);
  int QuestionStepsCount() const;
  int AnsweredCount() const { return static_cast<int>(answeredSteps_.size()); }
  int FirstTryRightCount() const { return firstTryRight_; }
  void RecordProgressIfFinished();
  // The first answer to each item of a step goes into the answer history (LessonProgress), once a
  // run: the step's own, or that of one of its parts (a connect pair, a tracing stroke; 1-based).
  void RecordFirstAnswer(bool right, int part = 0);
  // A tracing verdict's strokes: those traced right, and the stroke it faults.
  void RecordTraceAnswers(const lessons::TraceVerdict& verdict);
  // The item the current step is in the history: its letter, kind and name.
  lessons::ItemKey CurrentItem(int part = 0);

  // A review round (LessonReview.cpp): the questions of the items, taken from their lessons, one
  // paragraph each, shown as in their lessons; it ends with the closing step and records no
  // lesson as done. False when none of them could be taken.
  bool StartReview(const std::vector<lessons::ItemKey>& items);
  bool IsReview() const { return !reviewOrigins_.empty(); }
  // The stars this run has earned so far, and the closing step that shows them.
  int StarsSoFar() const;
  void ShowLessonEnd();

  // Sounds.
  void StopingSoundPlayer();
  void SendSoundsToPlay();

  static void bind(engine::ClassBinder<LessonHanderl>& b);

 private:
  // Fills the bound fields of the lesson from the model.
  void mirrorModel();
  // Empties the lists of lists of the bound fields.
  void clearSubTextLists();
  // The file index of the current paragraph and its sub-text in the lesson it comes from (in a
  // review round, its own lesson's).
  int fileIndex() const;
  int subTextIndex() const;
  // The step at the current paragraph and sub-text, null (with an error line) when the lesson has
  // none there: both are bound fields, so a script can set anything.
  const lessons::LessonStep* currentStep() const;
  lessons::StepKind currentKind() const;  // Other when there is no current step
  int subTextCount(int presentationIndex) const;
  std::string contentFolder(const std::string& root) const;  // ".../unitU/lessonL"
  std::string lessonFolder(const std::string& root, int unit, int lesson) const;
  // What a load of the lesson (1-based) reads of the screen's settings.
  lessons::LessonLoadSettings loadSettings(int unit, int lesson) const;
  const std::vector<std::string>& currentTileLetters() const;
  void typeIntoField(const std::string& typed);
  std::string inputText() const;
  void setInputText(const std::string& text);
  bool moveGuardOpen();
  engine::SceneObject* connectPlace(int placeID) const;
  void centreRow(int firstPlaceID, int count);
  std::vector<float> connectPlaceWidths_;  // as the scene made them, taken the first time
  // The answer part shown at each place (index placeID − 1), −1 for an empty place; whether the
  // place is joined by a right line; the selected place, 0 for none; the pairs joined so far.
  std::vector<int> connectParts_;
  std::vector<bool> connectJoined_;
  int connectSelected_ = 0;
  int connectedPairs_ = 0;
  int connectPairCount_ = 0;
  // Numbers the auto-play waits: a wait acts only while it is the latest, and a move or a new step
  // ends it by moving the number on.
  int autoPlayWait_ = 0;
  // Steps answered at least once, those answered right the first time, and whether the last step
  // has been shown.
  std::set<int> answeredSteps_;
  int firstTryRight_ = 0;
  bool reachedLastStep_ = false;
  // The step whose answer the show-answer control filled in: checking it earns no reward.
  int answerShownStep_ = -1;
  // The items whose first answer this run has recorded.
  std::set<std::string> recordedItems_;
  // In a review round, where each paragraph comes from (by file index), all 1-based.
  struct ReviewOrigin {
    std::string letter;
    int unit = 0, lesson = 0, paragraph = 0, subText = 0;
  };
  std::vector<ReviewOrigin> reviewOrigins_;
  const ReviewOrigin* reviewOrigin() const;
  // Text choices pressed in the last frame, each said aloud when its press begins.
  void speakChoice(std::size_t place);
  std::vector<bool> choicePressed_;
  // The answer the learner chose, for the marks to stand beside; where the screen put them.
  void placeMarks(engine::SceneObject* chosen);
  // The marks' centre for the answer chosen (the connect panel for a pair), inside `area`.
  std::optional<engine::Vec2> markCentre(engine::SceneObject* chosen, engine::Vec2 size,
                                         const engine::Rect& area) const;
  std::optional<engine::Vec2> markBesideRows(engine::Vec2 size, const engine::Rect& area) const;
  engine::SceneObject* chosenAnswer_ = nullptr;
  engine::Handle<engine::SceneObject> markedAnswer_;  // where the marks stand now
  engine::Vec2 markHome_{};
  bool markHomeKnown_ = false;
  // Where the screen put the answers and the picture. A question without a picture moves its
  // answers up into the picture's place, or to the middle when they stand beside it; a step
  // without answers has the middle for its picture.
  engine::LayoutRect* questionArea() const;
  bool asksWithAnswers() const;  // a true/false, choice or complete-the-answer step
  // `under`: the room the step keeps under its picture, which stands that much higher.
  void placePicture(bool besideAnswers, float under);
  void layOutPicture(const engine::TextureRef& picture, const std::string& CurntSubtext);
  engine::Vec2 questionAreaHome_{};
  engine::Vec2 questionAreaHomeSize_{};
  // The praise where the screen put it, and moved off the answers when it would cover them.
  engine::Vec2 praiseHome_{};
  void placePraise();
  // The dark ink of the answers' captions as the scene made them, beside white the one they take
  // on an answer's colour where it reads better.
  engine::Color captionInk_{};
  bool captionInkKnown_ = false;
  engine::Vec2 pictureHome_{};
  engine::Vec2 subTextHome_{};
  int subTextFontSize_ = 0;  // the sub-text's own size, where it is not under its picture
  // A plain step on a screen that has its text and picture side by side.
  bool textBesidePicture() const;
  bool answersBesidePicture_ = false;
  bool answersBesideText_ = false;
};
