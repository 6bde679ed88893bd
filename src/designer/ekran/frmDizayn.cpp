/*
 * Runs the report designer: a maximised window whose menus and tool bar surround a scrolled canvas
 * where elements are selected, placed, moved and resized. Window, canvas, layout and selection
 * share one store, depo_. The canvas turns mouse events into outlines and hands the result to
 * secim_ or yerlesim_ when the button is released. After a change SahaDegisti or SecimDegisti
 * brings the properties form, tool bar and canvas in line with the store. Ac, Kapat and
 * DizaynKapat switch designs, and an AktifDizaynNo of 0 means none is open. Positions are kept in
 * twips and converted where Qt deals in pixels.
 */
#include "designer/ekran/frmDizayn.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include "designer/DizaynDurumu.h"
#include "designer/DizaynHatasi.h"
#include "designer/DizaynKopyalama.h"
#include "designer/DizaynVeritabani.h"
#include "designer/OrtakRutinler.h"
#include "designer/ekran/DizaynDiyaloglari.h"
#include "designer/ekran/FormatDiyaloglari.h"
#include "designer/ekran/GrupDiyaloglari.h"
#include "designer/ekran/YeniDizaynDiyaloglari.h"
#include "designer/ekran/frmEkranGirisi.h"
#include "designer/ekran/frmFormulEkle.h"
#include "designer/ekran/frmProperties.h"
#include "designer/ekran/frmSahaEkle.h"
#include "designer/ekran/frmSayfaAyarlari.h"
#include "designer/ekran/frmSuzgec.h"
#include "designer/run/ekran/frmKriter.h"
#include "platform/db/DbError.h"
#include "platform/report/Painter.h"
#include "platform/ui/FormBehavior.h"

namespace Dizayn {

namespace {

// Indexed by section number, so the order must follow the section enum. paintEvent decodes the
// texts as UTF-8.
const char* const kBolumAdlari[kBolumSayisi] = {"Sayfa Başlık", "Nakli Yekün", "Detay", "Sayfa Sonu", "Rapor Sonu"};
constexpr int kYeniGenislik = 1125;  // a new element's size
constexpr int kYeniYukseklik = 225;

Dikdortgen dikdortgen(const clsSaha& e) { return {e.lngLeft, e.lngTop, e.lngWidth, e.lngHeight}; }
QRect qrect(const Dikdortgen& d) { return {d.sol, d.ust, d.genislik, d.yukseklik}; }

}  // namespace

// ---- the canvas ---------------------------------------------------------------------------------

DizaynTuvali::DizaynTuvali(frmDizayn& pencere, DizaynDeposu& depo, TuvalYerlesimi& yerlesim, TuvalSecimi& secim)
    : pencere_(pencere), depo_(depo), yerlesim_(yerlesim), secim_(secim) {
  setObjectName(QStringLiteral("fraTaban"));
  setAcceptDrops(true);
  // Without tracking, move events would arrive only with a button held, and the cursor could not
  // change over handles and splitters.
  setMouseTracking(true);
  // The canvas takes no focus; keys reach the window through its event filter and keyPressEvent.
  setFocusPolicy(Qt::NoFocus);
  boyutla();
}

// An inch has 1440 twips: at 96 dpi 15 twips make one pixel, and 1440 twips make 96.
QPoint DizaynTuvali::piksel(QPoint t) const {
  const double o = logicalDpiX() / 1440.0;
  return {qRound(t.x() * o), qRound(t.y() * o)};
}

// The inverse of piksel: at 96 dpi pixel 10 becomes twip 150. Mouse positions pass through here
// before they are compared with the layout.
QPoint DizaynTuvali::twip(QPoint p) const {
  const double o = 1440.0 / logicalDpiX();
  return {qRound(p.x() * o), qRound(p.y() * o)};
}

// Sizes the canvas to end 400 twips below the last splitter and 120 beyond the base width. It
// reads yerlesim_, so the layout must be brought up to date first.
void DizaynTuvali::boyutla() {
  const QRect son = yerlesim_.ayirici(RaporSonu);
  setFixedSize(QSize(piksel({yerlesim_.tabanGenisligi() + 120, son.bottom() + 400}).x(),
                     piksel({0, son.bottom() + 400}).y()));
  update();
}

int DizaynTuvali::bolumGenisligi() const { return yerlesim_.genislik(); }
int DizaynTuvali::bolumYuksekligi(int bolum) const { return depo_.bolumler.yukseklik[size_t(bolum)]; }

// True for exactly one of Shift and Ctrl. Both together, or either one with Alt or Meta, count as
// a plain press; other flags such as the keypad's are masked out.
bool DizaynTuvali::coklu(Qt::KeyboardModifiers m) const {
  m &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return m == Qt::ShiftModifier || m == Qt::ControlModifier;
}

// A number the store does not know gives an empty frame at 0, 0 instead of a null access.
Dikdortgen DizaynTuvali::sahaCercevesi(qint32 no) const {
  const clsSaha* e = depo_.saha(no);
  return e ? dikdortgen(*e) : Dikdortgen{};
}

// Finds what lies under a point in twips. Within a section the title bar is tried first, then the
// handles of the selection, the elements from front to back, the bare area and the splitter; the
// width handle comes last. Inside a section the returned position is relative to the top left of
// its area.
DizaynTuvali::Isabet DizaynTuvali::bul(QPoint t) const {
  Isabet s;
  const QRect tutamak(yerlesim_.tutamakSol(), 120, TuvalYerlesimi::kTutamakGenisligi, yerlesim_.ayirici(RaporSonu).bottom() - 120);
  for (int b = 0; b < kBolumSayisi; ++b) {
    const QRect alan = yerlesim_.alan(b);
    if (yerlesim_.baslik(b).contains(t)) return {Isabet::Baslik, b, t - alan.topLeft()};
    if (alan.width() > 0 && alan.height() > 0 && alan.contains(t)) {
      s = {Isabet::Alan, b, t - alan.topLeft()};
      // The handles of the selection's frames lie over everything in the section.
      if (secim_.secimBolumu() == b)
        for (qint32 no : depo_.colSecilenler)
          for (int h = 0; h < 8; ++h) {
            const QPoint m = TutamakMerkezi(Tutamak(h), sahaCercevesi(no));
            // The same square, centred on the handle's middle, that paintEvent draws; the two must
            // change together.
            if (QRect(m - QPoint(kTutamakBoyu / 2, kTutamakBoyu / 2), QSize(kTutamakBoyu, kTutamakBoyu)).contains(s.yerel)) {
              s.tur = Isabet::Tutamak_;
              s.saha = no;
              s.tutamak = Tutamak(h);
              return s;
            }
          }
      // The highest number lies in front.
      for (auto it = depo_.colSahalar.rbegin(); it != depo_.colSahalar.rend(); ++it) {
        const clsSaha& e = it->second;
        // Elements that paintEvent leaves out because they are deleted or invisible must not be
        // hit either.
        if (e.bytSilindi || !e.bytVisible || e.bytSection != b) continue;
        // QRect::contains ends at left + width - 1, while drawRect puts the far border at left +
        // width. The added 1 takes that border in and keeps an element of zero size reachable.
        if (QRect(e.lngLeft, e.lngTop, e.lngWidth + 1, e.lngHeight + 1).contains(s.yerel)) {
          s.tur = Isabet::Saha;
          s.saha = it->first;
          return s;
        }
      }
      return s;
    }
    if (yerlesim_.ayirici(b).contains(t)) return {Isabet::Ayirici, b, t - alan.topLeft()};
  }
  // The width handle belongs to no section, hence -1, and its position stays in canvas twips.
  if (tutamak.contains(t)) return {Isabet::GenislikTutamagi, -1, t};
  return s;
}

// Arms the canvas with an element. The next band drawn or click made with the left button creates
// it, and mouseReleaseEvent then ends the mode.
void DizaynTuvali::YerlestirmeBaslat(const EklenecekSaha& saha) {
  yerlestirme_ = saha;
  setCursor(Qt::CrossCursor);
}

void DizaynTuvali::YerlestirmeBitir() {
  yerlestirme_.reset();
  unsetCursor();
}

// Remembers where inside the element it was grabbed. mouseMoveEvent subtracts this offset, so the
// element keeps its place under the pointer and a press without movement gives a difference of 0.
void DizaynTuvali::hareketBaslat(qint32 no, QPoint yerel) {
  surukleme_ = Surukleme::Tasima;
  fark_ = {};
  basilan_ = sahaCercevesi(no);
  baslangic_ = {SnapToGrid(yerel.x() - basilan_.sol), SnapToGrid(yerel.y() - basilan_.ust)};
  cerceveler_.clear();
  for (qint32 s : depo_.colSecilenler) cerceveler_ << sahaCercevesi(s);
}

// Decides by the hit what a press starts; dragging itself only changes outlines, and the store or
// layout is written at release. Presses that start no drag leave surukleme_ as it was.
void DizaynTuvali::mousePressEvent(QMouseEvent* olay) {
  const QPoint t = twip(olay->position().toPoint());
  const Isabet i = bul(t);
  const bool ck = coklu(olay->modifiers());
  // From the first press on, paintEvent highlights the real current section instead of Detay.
  ilkBasis_ = false;
  const bool sol = olay->button() == Qt::LeftButton;
  // Any button makes the section current, and paste and the tool bar go by it. The width handle
  // has section -1 and changes nothing.
  if (i.bolum >= 0) secim_.gecerliBolum = i.bolum;
  switch (i.tur) {
    case Isabet::Saha:
    case Isabet::Tutamak_:
      // In placing mode elements and handles do not react, so that a band can be started on top of
      // them.
      if (yerlestirmeModu()) break;  // handed to the section below
      // With a multi-select modifier a handle behaves like the element it belongs to, so the
      // element can still be added to or taken from the selection.
      if (i.tur == Isabet::Tutamak_ && sol && !ck) {
        surukleme_ = Surukleme::Boyut;
        fark_ = {};
        tutamak_ = i.tutamak;
        bolum_ = i.bolum;
        const QPoint m = TutamakMerkezi(i.tutamak, sahaCercevesi(i.saha));
        // The top left of the handle's square is the origin from which the move event measures the
        // change in size.
        baslangic_ = m - QPoint(kTutamakBoyu / 2, kTutamakBoyu / 2);
        cerceveler_.clear();
        for (qint32 s : depo_.colSecilenler) cerceveler_ << sahaCercevesi(s);
        update();
        return;
      }
      if (!sol) {
        // A right press on an element outside the selection selects it alone. One inside keeps the
        // whole selection, so the popup menu applies to all of it.
        if (olay->button() == Qt::RightButton && !depo_.colSecilenler.contains(i.saha)) secim_.Bas(i.saha, false);
        pencere_.SecimDegisti();
        return;
      }
      bolum_ = i.bolum;
      // Bas reports whether a drag may follow the press; on false the selection may have changed
      // but no outline is started.
      if (secim_.Bas(i.saha, ck)) hareketBaslat(i.saha, i.yerel);
      pencere_.SecimDegisti();
      return;
    case Isabet::Alan:
      break;
    case Isabet::Baslik:
      pencere_.SecimDegisti();
      return;
    case Isabet::Ayirici:
      if (sol) {
        surukleme_ = Surukleme::Ayirici;
        bolum_ = i.bolum;
        // Only the grey bar follows the mouse from here; the section heights stay as they are
        // until the release.
        cubuk_ = yerlesim_.ayirici(i.bolum).top();
        update();
      }
      return;
    case Isabet::GenislikTutamagi:
      if (sol) {
        surukleme_ = Surukleme::Genislik;
        cubuk_ = yerlesim_.tutamakSol();
        update();
      }
      return;
    case Isabet::Hicbiri:
      return;
  }
  // A press on the section area (or handed to it in placing mode).
  if (!yerlestirmeModu()) {
    // Skipped in placing mode, so arming a text and pressing on a section does not touch the
    // selection.
    secim_.BolumeBas(i.bolum, ck);
    pencere_.SecimDegisti();
  }
  // A right press on a section ends here; its paste menu is opened by the release.
  if (!sol) return;
  surukleme_ = Surukleme::Bant;
  bolum_ = i.bolum;
  // The anchor is snapped to the grid, and the band starts with no size. If no move follows, the
  // release sees a zero band and treats it as a click.
  capa_ = {SnapToGrid(i.yerel.x()), SnapToGrid(i.yerel.y())};
  cerceveler_ = {Dikdortgen{capa_.x(), capa_.y(), 0, 0}};
  update();
}

// With no drag under way only the cursor is chosen. Otherwise the outlines or the bar are computed
// anew for the current position, and neither elements nor sections are changed.
void DizaynTuvali::mouseMoveEvent(QMouseEvent* olay) {
  const QPoint t = twip(olay->position().toPoint());
  if (surukleme_ == Surukleme::Yok) {
    const Isabet i = bul(t);
    Qt::CursorShape imlec = yerlestirmeModu() ? Qt::CrossCursor : Qt::ArrowCursor;
    if (!yerlestirmeModu()) {
      if (i.tur == Isabet::Ayirici) imlec = Qt::SizeVerCursor;
      else if (i.tur == Isabet::GenislikTutamagi) imlec = Qt::SizeHorCursor;
      else if (i.tur == Isabet::Saha && depo_.colSecilenler.contains(i.saha) && !secim_.yansitmadaMi()) imlec = Qt::SizeAllCursor;
      else if (i.tur == Isabet::Tutamak_) {
        // Indexed by the Tutamak value. Opposite handles, h and 7 - h, share a cursor: 0 and 7 use
        // the falling diagonal, 3 and 4 the horizontal one.
        static const Qt::CursorShape imlecler[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                                    Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor};
        imlec = imlecler[int(i.tutamak)];
      }
    }
    setCursor(imlec);
    return;
  }
  // The width drag works with t alone, so section 0 may serve when bolum_ is negative; it only
  // keeps the lookup in range.
  const QPoint yerel = t - yerlesim_.alan(qMax(bolum_, 0)).topLeft();
  const int bw = bolumGenisligi();
  const int bh = bolum_ >= 0 ? bolumYuksekligi(bolum_) : 0;
  switch (surukleme_) {
    case Surukleme::Tasima: {
      // In a mirrored section, or while Shift or Ctrl is held, the outlines and fark_ stay as they
      // were.
      if (secim_.yansitmadaMi() || coklu(olay->modifiers())) return;
      // The difference is always taken from the start of the drag, not from the last event. For an
      // element at 300 grabbed at 450 the offset is 150; with the pointer at 750 it is 450, so
      // before snapping the element moves by 300.
      fark_ = {SnapToGrid(yerel.x() - basilan_.sol) - baslangic_.x(), SnapToGrid(yerel.y() - basilan_.ust) - baslangic_.y()};
      cerceveler_.clear();
      // Each outline is computed from the frame still in the store, so limits met on the way do
      // not add up while the mouse moves back and forth.
      for (qint32 s : depo_.colSecilenler) cerceveler_ << TasimaCercevesi(sahaCercevesi(s), fark_.x(), fark_.y(), bw, bh);
      break;
    }
    case Surukleme::Boyut: {
      if (secim_.yansitmadaMi()) return;
      fark_ = {SnapToGrid(yerel.x() - baslangic_.x()), SnapToGrid(yerel.y() - baslangic_.y())};
      cerceveler_.clear();
      for (qint32 s : depo_.colSecilenler) cerceveler_ << BoyutCercevesi(tutamak_, sahaCercevesi(s), fark_.x(), fark_.y(), bw, bh);
      break;
    }
    case Surukleme::Bant: {
      // The pointer is held within the section, so a band pulled over a splitter stops at the
      // section's edge.
      const QPoint p = {SnapToGrid(qBound(0, yerel.x(), bw)), SnapToGrid(qBound(0, yerel.y(), bh))};
      cerceveler_ = {BantCercevesi(capa_, p, bw, bh)};
      break;
    }
    case Surukleme::Ayirici:
      // The bar takes the position the layout returns, which need not be that of the pointer.
      cubuk_ = yerlesim_.AyiriciSurukle(bolum_, t.y());
      break;
    case Surukleme::Genislik:
      cubuk_ = yerlesim_.GenislikSurukle(t.x());
      break;
    case Surukleme::Yok:
      break;
  }
  update();
}

// Completes the drag that the press began. The kind is kept in s and surukleme_ is cleared first,
// so every way out of this method leaves no drag behind.
void DizaynTuvali::mouseReleaseEvent(QMouseEvent* olay) {
  const Surukleme s = surukleme_;
  surukleme_ = Surukleme::Yok;
  if (ciftTiklama_) {
    // The second click of a double click starts and commits nothing.
    ciftTiklama_ = false;
    cerceveler_.clear();
    update();
    return;
  }
  // Letting go of another button drops a running drag without writing it. For the right button a
  // popup menu may follow.
  if (olay->button() != Qt::LeftButton) {
    cerceveler_.clear();
    update();
    if (olay->button() == Qt::RightButton) {
      const Isabet i = bul(twip(olay->position().toPoint()));
      if (i.tur == Isabet::Saha || i.tur == Isabet::Tutamak_) {
        // The menu acts on the selection, so it opens only when the element under the pointer
        // belongs to it.
        if (depo_.colSecilenler.contains(i.saha)) pencere_.mnuGezen()->popup(olay->globalPosition().toPoint());
      } else if (i.tur == Isabet::Alan && !pencere_.yansitilanBolum(i.bolum) && !depo_.colKopyalananlar.isEmpty()) {
        QMenu* m = new QMenu(this);
        // The menu is a child of the canvas; without this attribute every right click would leave
        // one more menu in memory until the canvas goes.
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->addAction(QStringLiteral("&Yapıştır"), &pencere_, &frmDizayn::Yapistir);
        m->popup(olay->globalPosition().toPoint());
      }
    }
    return;
  }
  const int bw = bolumGenisligi();
  switch (s) {
    // The elements take their outlines as the last move left them.
    case Surukleme::Tasima:
      if (fark_ != QPoint()) secim_.Tasi(fark_.x(), fark_.y(), bw, bolumYuksekligi(bolum_));
      pencere_.SahaDegisti();
      break;
    case Surukleme::Boyut:
      secim_.Boyutlandir(tutamak_, fark_.x(), fark_.y(), bw, bolumYuksekligi(bolum_));
      pencere_.SahaDegisti();
      break;
    case Surukleme::Bant: {
      // value(0) gives an empty frame when the list has no entry, where operator[] would read out
      // of range.
      const Dikdortgen bant = cerceveler_.value(0);
      if (yerlestirmeModu()) {
        // The armed text goes where the band was drawn; a click gives it the new-element size.
        Dikdortgen c = bant;
        // A click leaves a band of no size. At 300, 150 the call passes 862, 262, which is half of
        // 1125 by 225 further right and down, and asks for a frame of the full new-element size.
        if (c.genislik == 0 && c.yukseklik == 0) c = DusurmeCercevesi(c.sol + kYeniGenislik / 2, c.ust + kYeniYukseklik / 2,
                                                                     kYeniGenislik, kYeniYukseklik, bw, bolumYuksekligi(bolum_));
        const EklenecekSaha saha = *yerlestirme_;
        // The element goes to the section where the press began, whatever section the button was
        // released over.
        secim_.YeniSahaOlustur(dizaynDurumu().AktifDizaynNo, bolum_, c, saha);
        pencere_.SahaDegisti();
      } else {
        secim_.CerceveIleSec(bolum_, bant, coklu(olay->modifiers()));
      }
      // Ends placing after one element, so each further text must be armed again. After an
      // ordinary band it only resets the cursor.
      YerlestirmeBitir();
      pencere_.SecimDegisti();
      break;
    }
    case Surukleme::Ayirici:
      // The layout takes the bar's last position first; boyutla then fits the canvas to the new
      // splitter places.
      yerlesim_.SizeControls(cubuk_, bolum_);
      boyutla();
      break;
    case Surukleme::Genislik:
      yerlesim_.SizeControlsVertical(cubuk_);
      boyutla();
      break;
    case Surukleme::Yok:
      break;
  }
  // paintEvent draws the grey bar only for values of 0 and above, so -1 hides it.
  cubuk_ = -1;
  cerceveler_.clear();
  update();
}

// Qt sends the second press of a double click as this event and then one more release. The flag
// makes that release do nothing, and it is cleared there.
void DizaynTuvali::mouseDoubleClickEvent(QMouseEvent*) {
  ciftTiklama_ = true;
  surukleme_ = Surukleme::Yok;
  cerceveler_.clear();
}

// Only drags carrying the designer's own field format are accepted; files or plain text dragged
// from elsewhere get no drop.
void DizaynTuvali::dragEnterEvent(QDragEnterEvent* olay) {
  if (olay->mimeData()->hasFormat(kSahaMimeTuru)) olay->acceptProposedAction();
}

void DizaynTuvali::dragMoveEvent(QDragMoveEvent* olay) {
  const Isabet i = bul(twip(olay->position().toPoint()));
  if (i.tur == Isabet::Alan || i.tur == Isabet::Saha || i.tur == Isabet::Tutamak_) {
    olay->acceptProposedAction();
    // The outline shown is the frame the element will get: dropEvent calls DusurmeCercevesi with
    // the same arguments.
    cerceveler_ = {DusurmeCercevesi(i.yerel.x(), i.yerel.y(), kYeniGenislik, kYeniYukseklik, bolumGenisligi(),
                                    bolumYuksekligi(i.bolum))};
    // paintEvent places the outlines relative to this section.
    bolum_ = i.bolum;
  } else {
    olay->ignore();
    cerceveler_.clear();
  }
  update();
}

void DizaynTuvali::dragLeaveEvent(QDragLeaveEvent*) {
  cerceveler_.clear();
  update();
}

// Creates the dragged field in the section under the pointer. Unreadable data, or a drop on a
// title, a splitter or the width handle, creates nothing, and only the outline is removed.
void DizaynTuvali::dropEvent(QDropEvent* olay) {
  ilkBasis_ = false;
  cerceveler_.clear();
  update();
  const std::optional<EklenecekSaha> saha = SahaVerisiOku(olay->mimeData());
  const Isabet i = bul(twip(olay->position().toPoint()));
  if (!saha || (i.tur != Isabet::Alan && i.tur != Isabet::Saha && i.tur != Isabet::Tutamak_)) return;
  // Makes the target the current section, so a following paste goes there and its title is
  // highlighted.
  secim_.gecerliBolum = i.bolum;
  const Dikdortgen c =
      DusurmeCercevesi(i.yerel.x(), i.yerel.y(), kYeniGenislik, kYeniYukseklik, bolumGenisligi(), bolumYuksekligi(i.bolum));
  secim_.YeniSahaOlustur(dizaynDurumu().AktifDizaynNo, i.bolum, c, *saha);
  olay->acceptProposedAction();
  pencere_.SahaDegisti();
  pencere_.SecimDegisti();
}

// Draws from back to front: sections with grid and splitter, width handle, elements, selection
// handles, drag outlines and last the grey bar. Everything comes from the store, the layout and
// the drag fields, so a change needs only an update() to be seen.
void DizaynTuvali::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const double o = logicalDpiX() / 1440.0;
  // rect() is in pixels, so the background is filled before the painter is scaled to twips.
  p.fillRect(rect(), palette().color(QPalette::Button));
  p.scale(o, o);
  const QPalette& pal = palette();
  // Until the first press or drop Detay is shown as the current section, whatever gecerliBolum
  // holds.
  const int etkin = ilkBasis_ ? int(Detay) : secim_.gecerliBolum;
  for (int b = 0; b < kBolumSayisi; ++b) {
    // Title bar: the current section's highlighted.
    const QRect baslik = yerlesim_.baslik(b);
    const bool gecerli = b == etkin;
    p.fillRect(baslik, gecerli ? pal.color(QPalette::Highlight) : pal.color(QPalette::Inactive, QPalette::Mid));
    QFont f = font();
    f.setBold(gecerli);
    f.setPixelSize(8 * 20);  // 8 points in twips
    p.setFont(f);
    p.setPen(gecerli ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::WindowText));
    p.drawText(baslik.adjusted(60, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(kBolumAdlari[b]));
    // The area with its dot grid.
    const QRect alan = yerlesim_.alan(b);
    p.fillRect(alan, pal.color(QPalette::Base));
    // A pen of 15 twips is one pixel wide at 96 dpi.
    p.setPen(QPen(Qt::black, 15));
    for (int y = 0; y < alan.height(); y += kIzgaraAdimi)
      for (int x = 0; x < alan.width(); x += kIzgaraAdimi) p.drawPoint(alan.left() + x, alan.top() + y);
    // The splitter.
    p.fillRect(yerlesim_.ayirici(b), pal.color(QPalette::Button));
    p.setPen(QPen(pal.color(QPalette::Mid), 15));
    p.drawLine(yerlesim_.ayirici(b).topLeft(), yerlesim_.ayirici(b).topRight());
  }
  // The width handle.
  const QRect tutamak(yerlesim_.tutamakSol(), 120, TuvalYerlesimi::kTutamakGenisligi, yerlesim_.ayirici(RaporSonu).bottom() - 120);
  p.fillRect(tutamak, pal.color(QPalette::Mid));

  // Elements: labelled rectangles with a single border, clipped to their section.
  for (const auto& [no, e] : depo_.colSahalar) {
    // The section number comes from stored data; one outside the five sections is skipped, as the
    // layout has no area for it.
    if (e.bytSilindi || !e.bytVisible || e.bytSection < 0 || e.bytSection >= kBolumSayisi) continue;
    const QRect alan = yerlesim_.alan(e.bytSection);
    p.save();
    // An element that reaches beyond its section is cut off at the edge. The save and restore
    // around each element take the clip away again before the next.
    p.setClipRect(alan);
    const QRect r(alan.left() + e.lngLeft, alan.top() + e.lngTop, e.lngWidth, e.lngHeight);
    p.setPen(QPen(Qt::black, 15));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    // A font that is not installed shows through the report engine's alias and fallback.
    QFont yf(rpt::resolveFontFamily(e.txtFontName.isEmpty() ? QStringLiteral("Arial Tur") : e.txtFontName));
    // The size is set again in scaled units below, and setPixelSize replaces the point size: 10
    // points become 200 units, and a size of 0 falls back to 8 points, or 160.
    yf.setPointSizeF(e.bytFontSize > 0 ? e.bytFontSize : 8);
    yf.setBold(e.bytFontBold == 1);
    yf.setItalic(e.bytFontItalic == 1);
    yf.setUnderline(e.bytFontUnderline == 1);
    // The painter is scaled to twips: a point is 20 twips.
    yf.setPixelSize(qMax(1, qRound((e.bytFontSize > 0 ? e.bytFontSize : 8) * 20.0)));
    p.setFont(yf);
    // The stored alignment is 1 for right and 2 for centred; every other value is drawn to the
    // left.
    const Qt::Alignment h = e.bytAlignment == 1 ? Qt::AlignRight : e.bytAlignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    p.drawText(r.adjusted(30, 0, -30, 0), h | Qt::AlignVCenter | Qt::TextSingleLine, depo_.SahaGoster(e).baslik);
    p.restore();
  }
  // Selection frames with their handles; those of the last selected filled with the active colour.
  if (!depo_.colSecilenler.isEmpty()) {
    const int b = secim_.secimBolumu();
    if (b >= 0) {
      const QRect alan = yerlesim_.alan(b);
      for (int k = 0; k < depo_.colSecilenler.size(); ++k) {
        const Dikdortgen c = sahaCercevesi(depo_.colSecilenler[k]);
        // The last selected element is also the one whose style the tool bar shows, so its handles
        // are marked off from the others.
        const bool son = k == depo_.colSecilenler.size() - 1;
        for (int h = 0; h < 8; ++h) {
          const QPoint m = TutamakMerkezi(Tutamak(h), c) + alan.topLeft();
          const QRect tr(m - QPoint(kTutamakBoyu / 2, kTutamakBoyu / 2), QSize(kTutamakBoyu, kTutamakBoyu));
          p.setPen(QPen(Qt::black, 10));
          p.setBrush(son ? pal.color(QPalette::Highlight) : pal.color(QPalette::Button));
          p.drawRect(tr);
        }
      }
    }
  }
  // Drag outlines and the band.
  if (!cerceveler_.isEmpty() && bolum_ >= 0) {
    // The stored outlines are relative to their section and are shifted to its place on the canvas
    // here.
    const QRect alan = yerlesim_.alan(bolum_);
    p.setPen(QPen(Qt::black, 15, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    for (const Dikdortgen& c : cerceveler_) p.drawRect(qrect(c).translated(alan.topLeft()));
  }
  // The grey bar of a splitter or the width handle while dragged.
  if (cubuk_ >= 0) {
    const QColor gri(128, 128, 128);
    if (surukleme_ == Surukleme::Ayirici) p.fillRect(QRect(45, cubuk_ - 20, yerlesim_.genislik() + 120, TuvalYerlesimi::kAyiriciYuksekligi), gri);
    else if (surukleme_ == Surukleme::Genislik) p.fillRect(QRect(cubuk_, 120, TuvalYerlesimi::kTutamakGenisligi, tutamak.height()), gri);
  }
}

// ---- the window ---------------------------------------------------------------------------------

const QString frmDizayn::kDurumMetni = QStringLiteral(
    "F4:Özellikler, F5:Ekrandan Girilecek Bilgi, F6:Dizayna Saha Ekle, F7:Ön İzleme, F8:Süzgeç, F9:Formül");

frmDizayn::frmDizayn(QWidget* parent)
    : QMainWindow(parent), depo_(dizaynDurumu().RaporDb), yerlesim_(depo_), secim_(depo_) {
  setObjectName(QStringLiteral("frmDizayn"));
  setWindowTitle(QStringLiteral("Dizayn"));
  // The minimise and maximise buttons are taken away because changeEvent keeps the window
  // maximised.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &
                 ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

  // The canvas before a design is opened.
  depo_.bolumler.yukseklik = {945, 915, 915, 915, 1230};
  depo_.bolumler.genislik = 11295;
  // Must come before the canvas is made: its constructor calls boyutla, which reads the finished
  // layout.
  yerlesim_.Yerlestir();
  secim_.gecerliBolum = SayfaBaslik;

  QMenuBar* cubuk = menuBar();
  QMenu* dosya = cubuk->addMenu(QStringLiteral("&Dosya"));
  dosya->setObjectName(QStringLiteral("mnuDosya"));
  ekle(dosya, QStringLiteral("mnuYeni"), QStringLiteral("&Yeni"), [this] { mnuYeni_Click(); });
  ekle(dosya, QStringLiteral("mnuAc"), QStringLiteral("&Aç"), [this] { mnuAc_Click(); });
  ekle(dosya, QStringLiteral("mnuKaydet"), QStringLiteral("&Kaydet"), [this] { Kaydet(); });
  ekle(dosya, QStringLiteral("mnuFarkliKaydet"), QStringLiteral("&Farklı Kaydet"), [this] {
    if (!yazabilir()) return;
    frmFarkliKaydet f(depo_, this);
    // Called by the dialog once the copy has been stored; the window then goes on with the new
    // number and caption.
    f.kaydedildi = [this](qint32 no, const QString& baslik) {
      dizaynDurumu().AktifDizaynNo = no;
      setWindowTitle(baslik);
    };
    f.yukle();
    f.exec();
  });
  ekle(dosya, QStringLiteral("mnuSil"), QStringLiteral("&Sil"), [this] { Sil(); });
  ekle(dosya, QStringLiteral("mnuKapat"), QStringLiteral("&Kapat"), [this] { Kapat(); });
  dosya->addSeparator();
  ekle(dosya, QStringLiteral("mnuOnIzleme"), QStringLiteral("&Ön İzleme"), [this] {
    Calisma::frmKriter k(dizaynDurumu().AktifDizaynNo, this);
    // Lets the run dialog store the design as it stands on the canvas. Kaydet closes and reopens
    // the design, so the selection is gone afterwards.
    k.dizayniKaydet = [this] { Kaydet(); };
    // The values typed for a run are the window's too: its next save writes them, not the old ones.
    k.ekranGirisiDegisti = [this](qint32 no, const QString& deger) {
      for (clsEkranGirisi& g : depo_.colEkranGirisleri)
        if (g.lngSiraNo == no) g.txtDeger = deger;
    };
    k.yukle();
    k.exec();
  });
  ekle(dosya, QStringLiteral("mnuRaporAyarlari"), QStringLiteral("&Rapor Ayarları"), [this] {
    if (!yazabilir()) return;
    frmSayfaAyarlari f(&depo_, this);
    f.bytIslem = 2;
    f.baslikDegisti = [this](const QString& b) { setWindowTitle(b); };
    f.yukle();
    f.exec();
    // The settings dialog works on the store and may have changed sizes there, so the sections are
    // laid out again before the canvas is fitted to them.
    yerlesim_.Yerlestir();
    tuval_->boyutla();
  });
  dosya->addSeparator();
  ekle(dosya, QStringLiteral("mnuRaporGrupTanimla"), QStringLiteral("&Rapor Grubu Tanımla"), [this] {
    if (!yazabilir()) return;
    frmSecenekler f(this);
    f.yukle();
    f.exec();
  });
  ekle(dosya, QStringLiteral("mnuRaporGrupAta"), QStringLiteral("&Rapor Grubu Atamaları"), [this] { mnuRaporGrupAta_Click(); });
  dosya->addSeparator();
  ekle(dosya, QStringLiteral("mnuStandartDizaynAl"), QStringLiteral("&Standart Rapor Yükle"), [this] { mnuStandartDizaynAl_Click(); });
  ekle(dosya, QStringLiteral("mnuDizaynAktar"), QStringLiteral("&Rapor Aktar"), [this] { mnuDizaynAktar_Click(); });
  ekle(dosya, QStringLiteral("mnuDizaynAl"), QStringLiteral("&Rapor Yükle"), [this] { mnuDizaynAl_Click(); });
  dosya->addSeparator();
  ekle(dosya, QStringLiteral("mnuCikis"), QStringLiteral("&Çıkış"), [this] { close(); });

  mnuDuzen_ = cubuk->addMenu(QStringLiteral("&Düzen"));
  mnuDuzen_->setObjectName(QStringLiteral("mnuDuzen"));
  // The object names are made from the captions: "&Geri Al" becomes "mnuGeriAl".
  for (const char* gizli : {"&Geri Al", "&Tekrarla"})
    ekle(mnuDuzen_, QStringLiteral("mnu") + QString::fromUtf8(gizli).remove(u'&').remove(u' '), QString::fromUtf8(gizli))->setVisible(false);
  ekle(mnuDuzen_, QStringLiteral("mnuKes"), QStringLiteral("&Kes"), [this] { Kes(); });
  ekle(mnuDuzen_, QStringLiteral("mnuKopyala"), QStringLiteral("&Kopyala"), [this] { Kopyala(); });
  ekle(mnuDuzen_, QStringLiteral("mnuYapistir"), QStringLiteral("&Yapıştır"), [this] { Yapistir(); });
  ekle(mnuDuzen_, QStringLiteral("mnuTumunuSec"), QStringLiteral("&Tümünü Seç"))->setVisible(false);
  ekle(mnuDuzen_, QStringLiteral("mnuSecimiEvir"), QStringLiteral("&Seçimi Evir"))->setVisible(false);
  mnuFormat_ = mnuDuzen_->addMenu(QStringLiteral("&Format"));
  mnuFormat_->setObjectName(QStringLiteral("mnuFormat"));
  // A submenu is not made by ekle, so its action is registered by hand; LockMyControls and
  // OrganizeToolbar look it up by this name.
  eylemler_.insert(QStringLiteral("mnuFormat"), mnuFormat_->menuAction());
  ekle(mnuFormat_, QStringLiteral("mnuFontAyarlari"), QStringLiteral("&Font Ayarları"), [this] {
    frmFormatFont f(depo_, this);
    f.yukle();
    f.exec();
    // Runs however the dialog was closed; its result is not looked at.
    SahaDegisti();
  });
  ekle(mnuFormat_, QStringLiteral("mnuSayisalAlanFormati"), QStringLiteral("&Sayısal Alan Formatı"), [this] {
    frmFormatNumber f(depo_, this);
    f.yukle();
    f.exec();
    SahaDegisti();
  });
  ekle(mnuFormat_, QStringLiteral("mnuTarihFormati"), QStringLiteral("&Tarih Formatı"), [this] {
    frmFormatDate f(depo_, this);
    f.yukle();
    f.exec();
    SahaDegisti();
  });
  ekle(mnuFormat_, QStringLiteral("mnuFormatCizgi"), QStringLiteral("&Çizgi"))->setVisible(false);
  ekle(mnuFormat_, QStringLiteral("mnuFormatKutu"), QStringLiteral("&Kutu"))->setVisible(false);

  QMenu* ekleMenu = cubuk->addMenu(QStringLiteral("&Ekle"));
  ekleMenu->setObjectName(QStringLiteral("mnuEkle"));
  ekle(ekleMenu, QStringLiteral("mnuFormulTanimla"), QStringLiteral("&Formül Tanımla"), [this] {
    frmFormulEkle f(depo_, this);
    f.degisti = [this] { tuval_->update(); };
    f.yukle();
    f.exec();
    // The tool window with the field tree exists only once it has been opened. Its tree is rebuilt
    // here because it does not follow changes in the store by itself.
    if (sahaEkle_) sahaEkle_->TreeYukle();
  });
  ekle(ekleMenu, QStringLiteral("mnuEkranGirisi"), QStringLiteral("&Ekrandan Girilecek Bilgi Tanımla"), [this] {
    frmEkranGirisi f(depo_, this);
    f.degisti = [this] { tuval_->update(); };
    f.yukle();
    f.exec();
    if (sahaEkle_) sahaEkle_->TreeYukle();
  });
  ekle(ekleMenu, QStringLiteral("mnuSuzgecTanimla"), QStringLiteral("&Süzgeç Tanımla"), [this] {
    frmSuzgec f(this);
    f.yukle();
    f.exec();
  });
  ekle(ekleMenu, QStringLiteral("mnuSahaEkle"), QStringLiteral("&Dizayna Saha Ekle"), [this] { SahaEkleGoster(); });
  // Hidden entries; "&Metin" is what the tool bar's text button runs.
  ekle(ekleMenu, QStringLiteral("mnuEkleSaha"), QStringLiteral("&Saha"))->setVisible(false);
  ekle(ekleMenu, QStringLiteral("mnuEkleMetin"), QStringLiteral("&Metin"), [this] { MetinEkle(); })->setVisible(false);
  ekle(ekleMenu, QStringLiteral("mnuEkleCizgi"), QStringLiteral("&Çizgi"))->setVisible(false);
  ekle(ekleMenu, QStringLiteral("mnuEkleKutu"), QStringLiteral("&Kutu"))->setVisible(false);
  ekle(ekleMenu, QStringLiteral("mnuEkleOzel"), QStringLiteral("&Özel"))->setVisible(false);
  for (const char* gizli : {"&Rapor", "&Yardım"}) cubuk->addMenu(QString::fromUtf8(gizli))->menuAction()->setVisible(false);

  // The tool bar looks up the menu entries its buttons run, so all menus must be complete by now.
  aracCubuguKur();

  kaydirma_ = new QScrollArea(this);
  kaydirma_->setObjectName(QStringLiteral("Frame1"));
  // The canvas keeps references to the window's store, layout and selection, so a change made by
  // either side is visible to both.
  tuval_ = new DizaynTuvali(*this, depo_, yerlesim_, secim_);
  kaydirma_->setWidget(tuval_);
  kaydirma_->setFocusPolicy(Qt::NoFocus);
  // One step of either scroll bar is 200 twips.
  const int adim = tuval_->piksel({TuvalYerlesimi::kKaydirmaAdimi, 0}).x();
  kaydirma_->verticalScrollBar()->setSingleStep(adim);
  kaydirma_->horizontalScrollBar()->setSingleStep(adim);
  kaydirma_->horizontalScrollBar()->setPageStep(adim);
  setCentralWidget(kaydirma_);
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  auto* panel = new QLabel(kDurumMetni);
  panel->setObjectName(QStringLiteral("StatusBar1Panel"));
  statusBar()->addWidget(panel, 1);

  // The window sees every key before its controls.
  qApp->installEventFilter(this);
  // Both calls need the finished menus and buttons. The window starts without a design, so the
  // commands that work on one are switched off.
  LockMyControls(false);
  OrganizeToolbar();
  setWindowState(Qt::WindowMaximized);
}

frmDizayn::~frmDizayn() {
  // The application outlives the window; removing the filter first also keeps events raised by the
  // deletions below out of eventFilter.
  qApp->removeEventFilter(this);
  // The tool windows work on the store: they go before it.
  delete ozellikler_.data();
  // As children of the window these would be deleted only by the QObject base, after depo_ was
  // already gone. Deleting a null pointer has no effect, so tool windows never opened need no
  // check.
  delete sahaEkle_.data();
  delete mnuGezen_.data();
  raporSecim_.reset();
}

QStatusBar* frmDizayn::durumCubugu() const { return QMainWindow::statusBar(); }

// Registers each entry under its object name, by which eylem finds it later. Names must therefore
// be unique, as a second insert replaces the first. An empty function gives an entry that does
// nothing.
QAction* frmDizayn::ekle(QMenu* menu, const QString& ad, const QString& baslik, std::function<void()> is) {
  QAction* a = menu->addAction(baslik);
  a->setObjectName(ad);
  if (is) connect(a, &QAction::triggered, this, [is = std::move(is)] { is(); });
  eylemler_.insert(ad, a);
  return a;
}

// Builds the bar from a table whose index numbers are used again by dugme, LockMyControls,
// OrganizeToolbar and stilUygula. A button that changes its number must change it in all of them.
void frmDizayn::aracCubuguKur() {
  tbToolBar_ = addToolBar(QStringLiteral("tbToolBar"));
  tbToolBar_->setObjectName(QStringLiteral("tbToolBar"));
  tbToolBar_->setMovable(false);
  struct Dugme {
    int index;
    const char* anahtar;
    const char* ipucu;
    const char* ikon;
    const char* menu;  // the menu entry it runs
  };
  static const Dugme dugmeler[] = {
      {1, "New", "Yeni", "document-new", "mnuYeni"},
      {2, "Open", "Aç", "document-open", "mnuAc"},
      {3, "Save", "Kaydet", "document-save", "mnuKaydet"},
      {5, "Print", "Ön İzleme", "document-print-preview", "mnuOnIzleme"},
      {7, "PageSetup", "Rapor Ayarları", "document-page-setup", "mnuRaporAyarlari"},
      {9, "Cut", "Kes", "edit-cut", "mnuKes"},
      {10, "Copy", "Kopyala", "edit-copy", "mnuKopyala"},
      {11, "Paste", "Yapıştır", "edit-paste", "mnuYapistir"},
      {13, "Bold", "Koyu", "format-text-bold", nullptr},
      {14, "Italic", "Eğik", "format-text-italic", nullptr},
      {15, "Underline", "Altı Çizili", "format-text-underline", nullptr},
      {17, "Left", "Sola Yasla", "format-justify-left", nullptr},
      {18, "Center", "Ortala", "format-justify-center", nullptr},
      {19, "Right", "Sağa Yasla", "format-justify-right", nullptr},
      {21, "Select", "Süzgeç Tanımla", "edit-find", "mnuSuzgecTanimla"},
      {23, "InsertText", "Metin Ekle", "insert-text", "mnuEkleMetin"},
      {24, "InsertFormula", "Formül Tanımla", "accessories-calculator", "mnuFormulTanimla"},
      {25, "AddScreenField", "Ekrandan Girilecek Bilgi Tanımla", "accessories-text-editor", "mnuEkranGirisi"},
      {26, "Sahalar", "Dizayna Saha Ekle", "list-add", "mnuSahaEkle"},
  };
  // In an exclusive group checking one of the three alignment buttons releases the other two.
  auto* hizalama = new QActionGroup(this);
  hizalama->setExclusive(true);
  int i = 1;
  for (const Dugme& d : dugmeler) {
    // Gaps in the table's numbering become separators: after button 3 comes 5, so a separator is
    // stored under 4.
    while (i < d.index) {
      dugmeler_.insert(i, tbToolBar_->addSeparator());
      ++i;
    }
    QAction* a = tbToolBar_->addAction(QIcon::fromTheme(QString::fromLatin1(d.ikon)), QString::fromUtf8(d.ipucu));
    a->setObjectName(QStringLiteral("tb") + QString::fromLatin1(d.anahtar));
    a->setToolTip(QString::fromUtf8(d.ipucu));
    if (d.menu) {
      QAction* m = eylemler_.value(QString::fromLatin1(d.menu));
      // The button triggers the menu entry instead of repeating its code, so guards such as
      // yazabilir hold for both. A disabled entry does not run.
      connect(a, &QAction::triggered, this, [this, m, idx = d.index] {
        m->trigger();
        // After cut and copy the paste button may have become available.
        if (idx == 9 || idx == 10) OrganizeToolbar();
      });
    } else {
      // Buttons without a menu entry are the style switches; those from 17 on are the alignments
      // and join the group.
      a->setCheckable(true);
      if (d.index >= 17) hizalama->addAction(a);
      connect(a, &QAction::triggered, this, [this, idx = d.index] { stilUygula(idx); });
    }
    eylemler_.insert(a->objectName(), a);
    dugmeler_.insert(d.index, a);
    ++i;
  }
}

// A section counts as mirrored only while the store's flag for it is set, so the answer can differ
// from design to design. Cutting, pasting and deleting are held back there.
bool frmDizayn::yansitilanBolum(int bolum) const {
  return (bolum == NakliYekun && depo_.blnYansitmaNakliYekun) || (bolum == SayfaSonu && depo_.blnYansitmaSayfaSonu);
}

bool frmDizayn::blnOzelliklerAcik() const { return ozellikler_ && ozellikler_->isVisible(); }

// ---- opening, closing, saving, deleting ---------------------------------------------------------

void frmDizayn::Ac(qint32 no) {
  setWindowTitle(DizaynPenceresiBasligi(no, depo_.DizaynAdi(no)));
  dizaynDurumu().AktifDizaynNo = no;
  LockMyControls(true);
  // Drops the selection and placing mode while the old elements are still in the store; their
  // numbers would mean nothing in the new design.
  ClearScreen();
  depo_.DizaynYukle(no);
  yerlesim_.Yerlestir();
  depo_.KaydedilmisSay();  // as laid out on the canvas
  secim_.gecerliBolum = SayfaBaslik;
  tuval_->boyutla();
  if (sahaEkle_) sahaEkle_->TreeYukle();
  OrganizeToolbar();
}

// Returns Cancel only when the user chose it, and that is the one answer callers test for. With no
// design open or nothing changed it returns Ok without a question.
mvx::ui::Answer frmDizayn::Kapat() {
  using mvx::ui::Answer;
  const qint32 no = dizaynDurumu().AktifDizaynNo;
  if (no == 0) return Answer::Ok;
  // A design as loaded or last saved closes without a question: nothing would be saved.
  if (!depo_.Degisti()) {
    DizaynKapat();
    return Answer::Ok;
  }
  const QString ad = depo_.DizaynAdi(no);
  mvx::ui::MessageRequest soru;
  soru.text = QString::number(no) + QStringLiteral(" numaralı ") + ad +
              QStringLiteral(" isimli raporda yapılan değişiklikler kaydedilsin mi?");
  soru.title = QStringLiteral("Değişiklikler Kaydedilsin mi?");
  soru.buttons = mvx::ui::Buttons::YesNoCancel;
  soru.defaultAnswer = Answer::Yes;
  const Answer cevap = mvx::ui::showMessage(soru, this);
  if (cevap == Answer::Yes) {
    // The store is written before DizaynKapat empties it.
    depo_.DizaynKaydet(no);
    DizaynKapat();
  } else if (cevap == Answer::No) {
    DizaynKapat();
  }
  return cevap;
}

// Closes without asking and without saving; Kapat does the asking. The selection is cleared before
// the store it refers to.
void frmDizayn::DizaynKapat() {
  ClearScreen();
  depo_.Temizle();
  LockMyControls(false);
  setWindowTitle(QStringLiteral("Dizayn"));
  // Must be 0 before OrganizeToolbar runs, which takes it as the sign that no design is open.
  dizaynDurumu().AktifDizaynNo = 0;
  if (blnOzelliklerAcik()) ozellikler_->UpdateForm();
  OrganizeToolbar();
}

// Saves, then closes and opens the same design, so the window shows what the database holds and
// Degisti starts from a new mark. The number is kept in no because DizaynKapat resets the active
// one.
void frmDizayn::Kaydet() {
  const qint32 no = dizaynDurumu().AktifDizaynNo;
  if (no == 0 || !yazabilir()) return;
  depo_.DizaynKaydet(no);
  DizaynKapat();
  Ac(no);
}

void frmDizayn::Sil() {
  const qint32 no = dizaynDurumu().AktifDizaynNo;
  if (no == 0 || !yazabilir()) return;
  if (!mvx::ui::askYesNo(QStringLiteral("Rapor silinecektir, onaylıyor musunuz?"), QStringLiteral("Rapor Silme İşlemi"),
                         mvx::ui::Answer::Yes, this))
    return;
  // Deleted designs go with a separate database file: the one found by DizaynDosyasiBul, or else
  // that name in the program folder.
  const QString klasor = dizaynDurumu().programYolu();
  const QString mds = DizaynDosyasiBul(klasor, QString::fromLatin1(kSilinenlerDb))
                          .value_or(QDir(klasor).filePath(QString::fromLatin1(kSilinenlerDb)));
  // If deleting fails, the message is shown and the design stays open. On success it is closed
  // without the save question, as there is nothing left to save to.
  try {
    DizaynSil(depo_.rapor(), no, mds);
  } catch (const DizaynHatasi& e) {
    mvx::ui::MessageRequest m{e.mesaj(), e.baslik(), mvx::ui::Icon::Critical};
    mvx::ui::showMessage(m, this);
    return;
  }
  DizaynKapat();
}

// Switches between the two states of the window: v is true with a design open. New and open,
// buttons 1 and 2, are not in the list and stay enabled in both.
void frmDizayn::LockMyControls(bool v) {
  statusBar()->setVisible(v);
  for (const char* ad : {"mnuKaydet", "mnuFarkliKaydet", "mnuSil", "mnuKapat", "mnuOnIzleme", "mnuRaporAyarlari", "mnuKes",
                         "mnuKopyala", "mnuYapistir", "mnuFormat", "mnuSayisalAlanFormati", "mnuFormatCizgi", "mnuFormatKutu",
                         "mnuFormulTanimla", "mnuEkranGirisi", "mnuSuzgecTanimla", "mnuSahaEkle", "mnuEkleSaha", "mnuEkleMetin",
                         "mnuEkleCizgi", "mnuEkleKutu", "mnuEkleOzel"})
    if (QAction* a = eylem(QString::fromLatin1(ad))) a->setEnabled(v);
  for (int i : {3, 5, 7, 9, 10, 11, 13, 14, 15, 17, 18, 19, 21, 23, 24, 25, 26}) dugme(i)->setEnabled(v);
  // The transfer commands are the opposite case and are offered only while no design is open.
  for (const char* ad : {"mnuStandartDizaynAl", "mnuDizaynAktar", "mnuDizaynAl"}) eylem(QString::fromLatin1(ad))->setEnabled(!v);
}

// Clears what belongs to the view: the field tree, the selection and placing mode. The elements
// stay in the store until Temizle or DizaynYukle.
void frmDizayn::ClearScreen() {
  if (sahaEkle_) sahaEkle_->Temizle();
  depo_.colSecilenler.clear();
  tuval_->YerlestirmeBitir();
  tuval_->update();
}

// ---- commands -----------------------------------------------------------------------------------

bool frmDizayn::yazabilir() {
  // Commands that write ask here first and stop on false; the refusal has then already been shown.
  if (dizaynDurumu().yazmaHakki) return true;
  mvx::ui::showMessage({mvx::ui::kWriteRefusalText, mvx::ui::kWriteRefusalTitle, mvx::ui::Icon::Warning}, this);
  return false;
}

void frmDizayn::mnuYeni_Click() {
  if (!yazabilir()) return;
  frmYeniDizayn f(this);
  // Only Cancel keeps the new design from being made. Answering No closes the open design without
  // saving and goes on.
  f.acikDizayniKapat = [this] { return Kapat() != mvx::ui::Answer::Cancel; };
  f.dizaynAc = [this](qint32 no, const QString&) { Ac(no); };
  f.yukle();
  f.exec();
}

// The dialog is made on first use and kept, so what it holds lasts between calls. Its dizaynAc
// returns false when the user keeps the open design, which tells the dialog that nothing was
// opened.
frmRaporSecim& frmDizayn::raporSecim() {
  if (!raporSecim_) {
    raporSecim_ = std::make_unique<frmRaporSecim>(this);
    raporSecim_->dizaynAc = [this](qint32 no) {
      if (Kapat() == mvx::ui::Answer::Cancel) return false;
      Ac(no);
      return true;
    };
  }
  return *raporSecim_;
}

void frmDizayn::mnuAc_Click() {
  frmRaporSecim& f = raporSecim();
  // A call marked as coming from the main menu keeps the mode already set; otherwise the dialog
  // goes back to mode 0.
  if (f.bytAnaMenuden != 1) f.bytIslem = 0;
  f.yukle();
  f.exec();
}

void frmDizayn::mnuStandartDizaynAl_Click(int bytAnaMenuden) {
  if (!yazabilir()) return;
  frmDizaynAktarim f(this);
  // One dialog serves three commands through bytIslem: 0 for mnuDizaynAktar, 1 for mnuDizaynAl and
  // 2 here.
  f.bytIslem = 2;
  f.bytAnaMenuden = bytAnaMenuden;
  f.yukle();
  f.exec();
}

// Unlike the two commands that load designs, this one does not ask for the right to write.
void frmDizayn::mnuDizaynAktar_Click(int bytAnaMenuden) {
  frmDizaynAktarim f(this);
  f.bytIslem = 0;
  f.bytAnaMenuden = bytAnaMenuden;
  f.yukle();
  f.exec();
}

void frmDizayn::mnuDizaynAl_Click(int bytAnaMenuden) {
  if (!yazabilir()) return;
  frmDizaynAktarim f(this);
  f.bytIslem = 1;
  f.bytAnaMenuden = bytAnaMenuden;
  f.yukle();
  f.exec();
}

void frmDizayn::mnuRaporGrupAta_Click(int bytAnaMenuden) {
  if (!yazabilir()) return;
  frmGrup f(this);
  f.bytAnaMenuden = bytAnaMenuden;
  f.yukle();
  f.exec();
}

namespace {

// Tells whether the number format applies to an element. Types 5 and 8 always qualify; type 1
// depends on its catalogue entry and type 7 on its screen input. An entry that is not found counts
// as not numeric.
bool sayisal(const DizaynDeposu& d, const clsSaha& e) {
  if (e.bytTip == 5 || e.bytTip == 8) return true;
  if (e.bytTip == 1) return d.katalog(e.lngSahaNo) && d.katalog(e.lngSahaNo)->bytTip == 0;
  if (e.bytTip == 7) return d.ekranGirisi(e.lngSahaNo) && d.ekranGirisi(e.lngSahaNo)->bytTip != 1;
  return false;
}

// The counterpart for the date format: type 6 qualifies only with field number 2, and type 1 only
// when its catalogue entry exists and has type 2.
bool tarih(const DizaynDeposu& d, const clsSaha& e) {
  if (e.bytTip == 6) return e.lngSahaNo == 2;
  return e.bytTip == 1 && d.katalog(e.lngSahaNo) && d.katalog(e.lngSahaNo)->bytTip == 2;
}

}  // namespace

// Derives the state of the buttons and the edit menu from the store, the selection and the current
// section. It keeps nothing of its own, so it can be called after any change.
void frmDizayn::OrganizeToolbar() {
  const bool acik = dizaynDurumu().AktifDizaynNo != 0;
  const bool yansitilan = yansitilanBolum(secim_.gecerliBolum);
  const bool cerceve = !depo_.colSecilenler.isEmpty();
  // Pasting needs an open design, something copied and a current section that is not mirrored.
  dugme(11)->setEnabled(acik && !depo_.colKopyalananlar.isEmpty() && !yansitilan);
  if (!cerceve) {
    dugme(9)->setEnabled(false);
    dugme(10)->setEnabled(false);
    for (int i : {13, 14, 15, 17, 18, 19}) {
      dugme(i)->setChecked(false);
      dugme(i)->setEnabled(false);
    }
  } else {
    // Copying stays possible in a mirrored section, because it changes nothing there.
    dugme(9)->setEnabled(!yansitilan);
    dugme(10)->setEnabled(true);
    for (int i : {13, 14, 15, 17, 18, 19}) dugme(i)->setEnabled(true);
    // With several elements selected the buttons show the style of the last one. setChecked does
    // not emit triggered, so stilUygula is not run by this.
    if (const clsSaha* e = depo_.saha(depo_.colSecilenler.last())) {
      dugme(13)->setChecked(e->bytFontBold == 1);
      dugme(14)->setChecked(e->bytFontItalic == 1);
      dugme(15)->setChecked(e->bytFontUnderline == 1);
      // Stored alignment and button order differ: 0 is left on 17, 2 is centre on 18 and 1 is
      // right on 19.
      if (e->bytAlignment == 0) dugme(17)->setChecked(true);
      else if (e->bytAlignment == 2) dugme(18)->setChecked(true);
      else if (e->bytAlignment == 1) dugme(19)->setChecked(true);
    }
  }
  // The edit menu.
  mnuDuzen_->menuAction()->setVisible(true);
  for (const char* ad : {"mnuFontAyarlari", "mnuSayisalAlanFormati", "mnuTarihFormati", "mnuKes", "mnuKopyala", "mnuYapistir"})
    eylem(QString::fromLatin1(ad))->setVisible(true);
  eylem(QStringLiteral("mnuFormat"))->setVisible(cerceve);
  if (cerceve) {
    // A format is offered only if it suits every selected element; one text among ten numbers
    // hides the number format.
    bool hepsiSayisal = true, hepsiTarih = true;
    for (qint32 no : depo_.colSecilenler)
      if (const clsSaha* e = depo_.saha(no)) {
        hepsiSayisal = hepsiSayisal && sayisal(depo_, *e);
        hepsiTarih = hepsiTarih && tarih(depo_, *e);
      }
    eylem(QStringLiteral("mnuSayisalAlanFormati"))->setVisible(hepsiSayisal);
    eylem(QStringLiteral("mnuTarihFormati"))->setVisible(hepsiTarih);
  }
  // The entries copy the state of buttons 9 to 11. With no selection and none of the three
  // enabled, the whole edit menu disappears.
  if (cerceve || dugme(9)->isEnabled() || dugme(10)->isEnabled() || dugme(11)->isEnabled()) {
    eylem(QStringLiteral("mnuKes"))->setVisible(dugme(9)->isEnabled());
    eylem(QStringLiteral("mnuKopyala"))->setVisible(dugme(10)->isEnabled());
    eylem(QStringLiteral("mnuYapistir"))->setVisible(dugme(11)->isEnabled());
  } else {
    mnuDuzen_->menuAction()->setVisible(false);
  }
}

// Gives every selected element the same state, even if they differed before.
void frmDizayn::stilUygula(int index) {
  // A checkable action has already switched when triggered arrives, so this is the new state and
  // not the old one.
  const bool basili = dugme(index)->isChecked();
  for (qint32 no : depo_.colSecilenler) {
    clsSaha* e = depo_.saha(no);
    if (!e) continue;
    // The change is made on a copy and handed back through SahaGuncelle, not written through the
    // pointer.
    clsSaha k = *e;
    switch (index) {
      case 13: k.bytFontBold = basili ? 1 : 0; break;
      case 14: k.bytFontItalic = basili ? 1 : 0; break;
      case 15: k.bytFontUnderline = basili ? 1 : 0; break;
      case 17: k.bytAlignment = 0; break;
      case 18: k.bytAlignment = 2; break;
      case 19: k.bytAlignment = 1; break;
      default: break;
    }
    depo_.SahaGuncelle(k);
  }
  SahaDegisti();
}

QMenu* frmDizayn::mnuGezen() {
  // Built anew as it opens, by the selection of the moment.
  delete mnuGezen_;
  mnuGezen_ = new QMenu(this);
  QMenu* m = mnuGezen_;
  m->setObjectName(QStringLiteral("mnuGezen"));
  const int n = int(depo_.colSecilenler.size());
  const int b = secim_.secimBolumu();
  // Two sections matter here: that of the selection decides on deleting and aligning, and the
  // current one decides on cutting and pasting.
  const bool yansitilan = yansitilanBolum(b);
  const bool gecerliYansitilan = yansitilanBolum(secim_.gecerliBolum);
  // Works like ekle but does not register the action. These entries go with the menu at its next
  // opening, and eylemler_ would be left with dangling pointers.
  auto giris = [&](QMenu* menu, const QString& ad, const QString& baslik, std::function<void()> is) {
    QAction* a = menu->addAction(baslik);
    a->setObjectName(ad);
    if (is) connect(a, &QAction::triggered, this, [is = std::move(is)] { is(); });
    return a;
  };
  QString adi = QStringLiteral("Çoklu Seçim");
  if (n == 1)
    if (const clsSaha* e = depo_.saha(depo_.colSecilenler.last())) adi = depo_.SahaGoster(*e).ipucu;
  // The first line is only a heading: the element's hint text, or "Çoklu Seçim" for several.
  giris(m, QStringLiteral("mnuGezenAd"), adi, {})->setEnabled(false);
  if (!yansitilan) {
    m->addSeparator();
    giris(m, QStringLiteral("mnuGezenSil"), QStringLiteral("&Sil"), [this] { SecimiSil(); });
  }
  m->addSeparator();
  if (!gecerliYansitilan) giris(m, QStringLiteral("mnuGezenKes"), QStringLiteral("&Kes"), [this] { Kes(); });
  giris(m, QStringLiteral("mnuGezenKopyala"), QStringLiteral("&Kopyala"), [this] { Kopyala(); });
  if (!gecerliYansitilan && !depo_.colKopyalananlar.isEmpty())
    giris(m, QStringLiteral("mnuGezenYapistir"), QStringLiteral("&Yapıştır"), [this] { Yapistir(); });
  if (n > 1 && !yansitilan) {
    m->addSeparator();
    const int bw = yerlesim_.genislik();
    // Without a section for the selection the height is 0, which avoids indexing with a negative
    // number.
    const int bh = b >= 0 ? depo_.bolumler.yukseklik[size_t(b)] : 0;
    // Returns the function an entry runs later, after this method has ended; size and kind are
    // therefore captured by value.
    auto hizala = [this, bw, bh](TuvalSecimi::Hizalama h) {
      return [this, h, bw, bh] {
        secim_.Hizala(h, bw, bh);
        SahaDegisti();
      };
    };
    using H = TuvalSecimi::Hizalama;
    QMenu* koordinat = m->addMenu(QStringLiteral("&Koordinat Eşitle"));
    giris(koordinat, QStringLiteral("mnuUstKoordinat"), QStringLiteral("&Üst Koordinat"), hizala(H::Ust));
    giris(koordinat, QStringLiteral("mnuAltKoordinat"), QStringLiteral("&Alt Koordinat"), hizala(H::Alt));
    giris(koordinat, QStringLiteral("mnuSolKoordinat"), QStringLiteral("&Sol Koordinat"), hizala(H::Sol));
    giris(koordinat, QStringLiteral("mnuSagKoordinat"), QStringLiteral("&Sağ Koordinat"), hizala(H::Sag));
    QMenu* boyut = m->addMenu(QStringLiteral("&Boyut Eşitle"));
    giris(boyut, QStringLiteral("mnuYukseklik"), QStringLiteral("&Yükseklik"), hizala(H::Yukseklik));
    giris(boyut, QStringLiteral("mnuGenislik"), QStringLiteral("&Genişlik"), hizala(H::Genislik));
    giris(boyut, QStringLiteral("mnuHerIkisi"), QStringLiteral("&Her İkisi"), hizala(H::HerIkisi));
  }
  m->addSeparator();
  QMenu* format = m->addMenu(QStringLiteral("&Format"));
  // The entry of the main menu itself is shown here too, so its handler exists only once.
  format->addAction(eylem(QStringLiteral("mnuFontAyarlari")));
  // The same test as in OrganizeToolbar; here the entries that do not suit are simply not added.
  bool hepsiSayisal = true, hepsiTarih = true;
  for (qint32 no : depo_.colSecilenler)
    if (const clsSaha* e = depo_.saha(no)) {
      hepsiSayisal = hepsiSayisal && sayisal(depo_, *e);
      hepsiTarih = hepsiTarih && tarih(depo_, *e);
    }
  if (hepsiSayisal) format->addAction(eylem(QStringLiteral("mnuSayisalAlanFormati")));
  if (hepsiTarih) format->addAction(eylem(QStringLiteral("mnuTarihFormati")));
  if (n == 1)
    if (const clsSaha* e = depo_.saha(depo_.colSecilenler.last()); e && e->bytTip == 2) {
      m->addSeparator();
      // The entry keeps the number and looks the text up when it runs; the pointer e need not be
      // valid any more by then.
      const qint32 no = e->lngDizaynSahaNo;
      giris(m, QStringLiteral("mnuMetniDegistir"), QStringLiteral("&Metni Değiştir"), [this, no] {
        frmMetinEkle f(depo_, this);
        f.bytIslem = 1;
        f.lngSahaNo = no;
        f.metinDegisti = [this](qint32) { tuval_->update(); };
        if (const clsMetin* t = depo_.metin(no)) f.txttxtMetin()->setText(t->txtMetin);
        f.exec();
      });
    }
  // Carrying totals over is offered only for elements of the detail section. The height passed on
  // is that of the target section, not of Detay.
  if (b == Detay) {
    m->addSeparator();
    QMenu* nakli = m->addMenu(QStringLiteral("&Nakli Yekün Ekle"));
    for (int hedef : {int(NakliYekun), int(SayfaSonu)})
      giris(nakli, hedef == NakliYekun ? QStringLiteral("mnuNakliYekunBolumune") : QStringLiteral("mnuSayfaSonuBolumune"),
            hedef == NakliYekun ? QStringLiteral("&Nakli Yekün Bölümüne") : QStringLiteral("&Sayfa Sonu Bölümüne"), [this, hedef] {
              secim_.NakliYekunEkle(dizaynDurumu().AktifDizaynNo, hedef, depo_.bolumler.yukseklik[size_t(hedef)]);
              SahaDegisti();
              SecimDegisti();
            });
  }
  giris(m, QStringLiteral("mnuGenelToplam"), QStringLiteral("&Genel Toplam"), {})->setVisible(false);
  m->addSeparator();
  giris(m, QStringLiteral("mnuOzellikler"), QStringLiteral("&Özellikler"), [this] { OzellikleriGoster(); });
  m->addSeparator();
  giris(m, QStringLiteral("mnuGezenKapat"), QStringLiteral("&Kapat"), {});
  return m;
}

void frmDizayn::Kopyala() {
  secim_.Kopyala();
  // Copying changes neither the selection nor an element, but paste may now be available.
  OrganizeToolbar();
}

void frmDizayn::Kes() {
  if (yansitilanBolum(secim_.gecerliBolum)) return;
  secim_.Kes();
  SahaDegisti();
  SecimDegisti();
}

void frmDizayn::Yapistir() {
  const int b = secim_.gecerliBolum;
  // A false result means nothing was pasted, so the views need no refresh.
  if (secim_.Yapistir(dizaynDurumu().AktifDizaynNo, b, depo_.bolumler.yukseklik[size_t(b)])) {
    SahaDegisti();
    SecimDegisti();
  }
}

void frmDizayn::SecimiSil() {
  // The Delete key and the popup menu both end here, so mirrored sections are protected in either
  // case.
  if (secim_.yansitmadaMi()) return;
  secim_.SecimiSil();
  SahaDegisti();
  SecimDegisti();
}

// The form is made once and kept; each call fills it from the store again, as the selection may
// have changed while it was hidden.
void frmDizayn::OzellikleriGoster() {
  if (!ozellikler_) {
    ozellikler_ = new frmProperties(depo_, this);
    ozellikler_->setWindowFlags(Qt::Tool);
    // These callbacks refresh only canvas and tool bar. SahaDegisti would also call UpdateForm and
    // refill the form while it is reporting its own change.
    ozellikler_->sahaDegisti = [this](qint32) {
      tuval_->update();
      OrganizeToolbar();
    };
    ozellikler_->secimDegisti = [this](qint32 no) {
      if (const clsSaha* e = depo_.saha(no)) secim_.gecerliBolum = e->bytSection;
      // Choosing an element in the form replaces the whole selection by that one.
      depo_.colSecilenler = {no};
      tuval_->update();
      OrganizeToolbar();
    };
  }
  ozellikler_->UpdateForm();
  ozellikler_->show();
  ozellikler_->raise();
}

// The tree is filled when the window is first made; later changes reach it through the TreeYukle
// calls after the dialogs and in Ac.
void frmDizayn::SahaEkleGoster() {
  if (!sahaEkle_) {
    sahaEkle_ = new frmSahaEkle(depo_, this);
    sahaEkle_->setWindowFlags(Qt::Tool);
    sahaEkle_->TreeYukle();
    // A press on the tree ends placing mode.
    sahaEkle_->trvSahalar()->viewport()->installEventFilter(this);
  }
  sahaEkle_->show();
  sahaEkle_->raise();
}

void frmDizayn::MetinEkle() {
  frmMetinEkle f(depo_, this);
  f.bytIslem = 0;
  f.metinYerlestir = [this](const QString& metin) {
    // Nothing is created yet: the canvas is armed, and the text gets its place with the next band
    // or click.
    tuval_->YerlestirmeBaslat(EklenecekSaha{2, -1, metin, QStringLiteral("Metin")});
  };
  f.exec();
}

void frmDizayn::SecimDegisti() {
  if (blnOzelliklerAcik()) ozellikler_->UpdateForm();
  OrganizeToolbar();
  tuval_->update();
}

// The properties form, the tool bar and the canvas all read the store, so this must follow a
// change to the elements made by the window or canvas.
void frmDizayn::SahaDegisti() {
  if (blnOzelliklerAcik()) ozellikler_->UpdateForm();
  OrganizeToolbar();
  tuval_->update();
}

// ---- keys and closing ---------------------------------------------------------------------------

bool frmDizayn::tusIsle(QKeyEvent* olay) {
  const Qt::KeyboardModifiers m = olay->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // With a selection in a mirrored section no key is taken, the function keys included.
  if (!depo_.colSecilenler.isEmpty() && secim_.yansitmadaMi()) return false;
  const int k = olay->key();
  if (k == Qt::Key_Delete) {
    if (depo_.colSecilenler.isEmpty()) return false;
    SecimiSil();
    return true;
  }
  if (k >= Qt::Key_F4 && k <= Qt::Key_F9) {
    // The preview entry is enabled exactly while a design is open, so it serves as the test for
    // all six keys. With a modifier they are left to others.
    if (m != Qt::NoModifier || !eylem(QStringLiteral("mnuOnIzleme"))->isEnabled()) return false;
    switch (k) {
      case Qt::Key_F4: OzellikleriGoster(); break;
      case Qt::Key_F5: eylem(QStringLiteral("mnuEkranGirisi"))->trigger(); break;
      case Qt::Key_F6: SahaEkleGoster(); break;
      case Qt::Key_F7: eylem(QStringLiteral("mnuOnIzleme"))->trigger(); break;
      case Qt::Key_F8: eylem(QStringLiteral("mnuSuzgecTanimla"))->trigger(); break;
      case Qt::Key_F9: eylem(QStringLiteral("mnuFormulTanimla"))->trigger(); break;
      default: break;
    }
    return true;
  }
  if (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down) return false;
  // Plain arrows are passed on, and so are arrows with both modifiers at once or with Alt.
  if (depo_.colSecilenler.isEmpty() || (m != Qt::ShiftModifier && m != Qt::ControlModifier)) return false;
  // Shift changes the size and Ctrl moves, each by one step s.
  const bool boy = m == Qt::ShiftModifier;
  const int b = secim_.secimBolumu();
  const int sw = yerlesim_.genislik();
  const int sh = depo_.bolumler.yukseklik[size_t(b)];
  constexpr int s = sngSnapToGridKatSayisi;
  // The function is applied to the frames of the selection one by one, so each element stops at
  // the section's edge on its own account.
  secim_.CerceveUygula([&](const Dikdortgen& c) {
    Dikdortgen r = c;
    switch (k) {
      case Qt::Key_Left:
        if (boy) r.genislik = qMax(0, c.genislik - s);
        else r.sol = qMax(0, c.sol - s);
        break;
      case Qt::Key_Up:
        if (boy) r.yukseklik = qMax(0, c.yukseklik - s);
        else r.ust = qMax(0, c.ust - s);
        break;
      case Qt::Key_Right:
        if (boy) r.genislik = qMin(c.genislik + s, sw - c.sol);
        else r.sol = qMin(c.sol + s, sw - c.genislik);
        break;
      case Qt::Key_Down:
        if (boy) r.yukseklik = qMin(c.yukseklik + s, sh - c.ust);
        else r.ust = qMin(c.ust + s, sh - c.yukseklik);
        break;
      default: break;
    }
    return r;
  });
  SahaDegisti();
  return true;
}

void frmDizayn::keyPressEvent(QKeyEvent* olay) {
  if (!tusIsle(olay)) QMainWindow::keyPressEvent(olay);
}

// Being installed on the application, this sees the events of all objects. Keys are taken only if
// this window is active, no modal dialog is open and the receiver lies in this very window; tool
// windows are windows of their own and keep their keys.
bool frmDizayn::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::MouseButtonPress && sahaEkle_ && nesne == sahaEkle_->trvSahalar()->viewport())
    tuval_->YerlestirmeBitir();
  if (olay->type() == QEvent::KeyPress && isActiveWindow() && QApplication::activeModalWidget() == nullptr) {
    auto* w = qobject_cast<QWidget*>(nesne);
    if (w && w->window() == this && tusIsle(static_cast<QKeyEvent*>(olay))) return true;
  }
  return QMainWindow::eventFilter(nesne, olay);
}

// The return to the maximised state is queued, so it happens after the current change has been
// handled and not in the middle of it.
void frmDizayn::changeEvent(QEvent* olay) {
  // The window is always maximised.
  if (olay->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMaximized))
    QMetaObject::invokeMethod(this, [this] { setWindowState(Qt::WindowMaximized); }, Qt::QueuedConnection);
  QMainWindow::changeEvent(olay);
}

void frmDizayn::closeEvent(QCloseEvent* olay) {
  // Closing the window goes through the same question as "&Kapat". Only Cancel keeps the window
  // open; in that case the tool windows stay as well.
  if (Kapat() == mvx::ui::Answer::Cancel) {
    olay->ignore();
    return;
  }
  if (sahaEkle_) sahaEkle_->close();
  if (ozellikler_) ozellikler_->close();
  olay->accept();
}

}  // namespace Dizayn
