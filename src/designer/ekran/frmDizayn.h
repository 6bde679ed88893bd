#pragma once
// The design window "Dizayn" (the program's name): one design at a time on a canvas of five stacked sections drawn at
// real size, its menus, its tool bar and its status bar. The canvas widget draws the store's
// elements over the headless canvas models (TuvalYerlesimi, TuvalSecimi) and turns the mouse,
// the keys and catalogue drops into their operations.

#include <QMainWindow>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "designer/DizaynDeposu.h"
#include "designer/TuvalSecimi.h"
#include "designer/TuvalYerlesimi.h"
#include "platform/message/MessageService.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolBar;

namespace Dizayn {

class frmDizayn;
class frmProperties;
class frmRaporSecim;
class frmSahaEkle;

// The canvas: every position in twips of the canvas base, drawn at the screen's real size.
class DizaynTuvali : public QWidget {
  Q_OBJECT
 public:
  DizaynTuvali(frmDizayn& pencere, DizaynDeposu& depo, TuvalYerlesimi& yerlesim, TuvalSecimi& secim);

  // Twips of the canvas base to pixels of this widget and back.
  QPoint piksel(QPoint twip) const;
  QPoint twip(QPoint piksel) const;
  // Refits the widget to the layout after the sections changed.
  void boyutla();

  // Placing mode: a release on a section creates the armed element at the band or the click.
  bool yerlestirmeModu() const { return yerlestirme_.has_value(); }
  void YerlestirmeBaslat(const EklenecekSaha& saha);
  void YerlestirmeBitir();
  // The drag outlines that exist (a move, a resize, the band), in twips inside the current section.
  const QList<Dikdortgen>& sanalCerceveler() const { return cerceveler_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* olay) override;
  void mouseMoveEvent(QMouseEvent* olay) override;
  void mouseReleaseEvent(QMouseEvent* olay) override;
  void mouseDoubleClickEvent(QMouseEvent* olay) override;
  void dragEnterEvent(QDragEnterEvent* olay) override;
  void dragMoveEvent(QDragMoveEvent* olay) override;
  void dragLeaveEvent(QDragLeaveEvent* olay) override;
  void dropEvent(QDropEvent* olay) override;

 private:
  enum class Surukleme { Yok, Tasima, Boyut, Bant, Ayirici, Genislik };
  struct Isabet {
    enum Tur { Hicbiri, Baslik, Alan, Saha, Tutamak_, Ayirici, GenislikTutamagi } tur = Hicbiri;
    int bolum = -1;
    QPoint yerel;  // twips inside the section area
    qint32 saha = 0;
    Tutamak tutamak = Tutamak::SolUst;
  };
  Isabet bul(QPoint twip) const;
  Dikdortgen sahaCercevesi(qint32 no) const;
  int bolumGenisligi() const;
  int bolumYuksekligi(int bolum) const;
  bool coklu(Qt::KeyboardModifiers m) const;
  void hareketBaslat(qint32 no, QPoint yerel);

  frmDizayn& pencere_;
  DizaynDeposu& depo_;
  TuvalYerlesimi& yerlesim_;
  TuvalSecimi& secim_;
  Surukleme surukleme_ = Surukleme::Yok;
  bool ciftTiklama_ = false;
  int bolum_ = -1;           // the section of the drag
  QPoint baslangic_;         // the snapped press point relative to the pressed frame or handle
  QPoint fark_;              // the outlines' move (dx, dy) or the handle's pull (x, y) at the last move
  bool ilkBasis_ = true;     // the detail's title bar is drawn highlighted until the first press
  Dikdortgen basilan_;       // the pressed frame
  Tutamak tutamak_ = Tutamak::SolUst;
  QPoint capa_;              // the band's anchor
  int cubuk_ = -1;           // the grey bar of a splitter (top) or of the width handle (left), twips
  QList<Dikdortgen> cerceveler_;
  std::optional<EklenecekSaha> yerlestirme_;
};

class frmDizayn : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmDizayn(QWidget* parent = nullptr);
  ~frmDizayn() override;

  static constexpr int sngSnapToGridKatSayisi = kIzgaraAdimi;
  static const QString kDurumMetni;

  DizaynDeposu& depo() { return depo_; }
  TuvalYerlesimi& yerlesim() { return yerlesim_; }
  TuvalSecimi& secim() { return secim_; }
  DizaynTuvali* tuval() const { return tuval_; }
  QStatusBar* durumCubugu() const;

  // An entry of the menus or a button of the tool bar by its name ("mnuKaydet", "tbSave" ...).
  QAction* eylem(const QString& ad) const { return eylemler_.value(ad); }
  // A tool-bar button by its index 1..26 (separators included).
  QAction* dugme(int index) const { return dugmeler_.value(index); }

  // ---- opening and closing ----
  void Ac(qint32 no);
  // Closes the open design: one changed since it was opened or saved asks whether to save it
  // (Yes saves, No drops, Cancel keeps it open); one as stored closes without a question (Ok).
  mvx::ui::Answer Kapat();
  void DizaynKapat();
  void Kaydet();
  void Sil();
  void LockMyControls(bool v);
  void ClearScreen();

  // ---- commands ----
  void OrganizeToolbar();
  // Whether the user may change designs; without the write right the program's refusal is shown.
  bool yazabilir();
  void mnuYeni_Click();
  void mnuAc_Click();
  // `bytAnaMenuden` 1: the dialog is the purpose of the program's run (start-up).
  void mnuStandartDizaynAl_Click(int bytAnaMenuden = 0);
  void mnuDizaynAktar_Click(int bytAnaMenuden = 0);
  void mnuDizaynAl_Click(int bytAnaMenuden = 0);
  void mnuRaporGrupAta_Click(int bytAnaMenuden = 0);
  // The selection menu as it would open now (entries shown or hidden by the selection).
  QMenu* mnuGezen();
  void Kes();
  void Kopyala();
  void Yapistir();
  void SecimiSil();
  void OzellikleriGoster();
  void SahaEkleGoster();
  void MetinEkle();

  // The design selection dialog opened by "&Aç"; start-up marks it before the command runs.
  frmRaporSecim& raporSecim();

  // What the canvas reports to the window.
  void SecimDegisti();
  void SahaDegisti();

  bool yansitilanBolum(int bolum) const;
  bool blnOzelliklerAcik() const;

 protected:
  void changeEvent(QEvent* olay) override;
  void closeEvent(QCloseEvent* olay) override;
  void keyPressEvent(QKeyEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  QAction* ekle(QMenu* menu, const QString& ad, const QString& baslik, std::function<void()> is = {});
  void aracCubuguKur();
  void stilUygula(int dugmeIndex);
  bool tusIsle(QKeyEvent* olay);
  void yenile();

  DizaynDeposu depo_;
  TuvalYerlesimi yerlesim_;
  TuvalSecimi secim_;
  DizaynTuvali* tuval_;
  QScrollArea* kaydirma_;
  QToolBar* tbToolBar_;
  QMap<QString, QAction*> eylemler_;
  QMap<int, QAction*> dugmeler_;
  QMenu* mnuDuzen_ = nullptr;
  QMenu* mnuFormat_ = nullptr;
  QPointer<QMenu> mnuGezen_;
  QPointer<frmSahaEkle> sahaEkle_;
  QPointer<frmProperties> ozellikler_;
  std::unique_ptr<frmRaporSecim> raporSecim_;
};

}  // namespace Dizayn
