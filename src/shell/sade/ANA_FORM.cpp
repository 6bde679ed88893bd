/*
 * Builds the tabbed main window and routes its clicks to the rest of the program. The constructor
 * lays out the menus, side commands and tab panels from the SadeMenu tables; Yukle must follow it,
 * because it runs the login, opens the payroll database and fills the labels. A click on an item
 * runs from KomutCalistir through the rights check to ekranGoster. Month and institution changes
 * are handed to Kabuk as callbacks and end in Etkinlestir, which redraws the labels from the
 * shared Durum. ProgramKapaniyor in that Durum marks the ending program: once it is set,
 * closeEvent closes without a question.
 */
#include "shell/sade/ANA_FORM.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "common/BolgeselAyarlar.h"
#include "common/CalismaDonemi.h"
#include "common/durum/Durum.h"
#include "common/durum/ProgramDonemi.h"
#include "common/ekran/Komut.h"
#include "common/ekran/Formlar.h"
#include "common/Metinler.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Process.h"
#include "platform/message/MessageService.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/CommandLink.h"
#include "platform/ui/PanelStatusBar.h"
#include "shell/Araclar.h"
#include "shell/AyDegisimi.h"
#include "common/DonemKancalari.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"
#include "shell/GeciciKlasor.h"
#include "shell/Haklar.h"
#include "shell/sade/SadeMenu.h"

namespace {

// The rights of both backup and restore are kept under this one caption, so it is a lookup key as
// well as message text.
const QString kYedeklemeIslemleri = QStringLiteral("Yedekleme İşlemleri");
const QString kYedekAlmaFormu = QStringLiteral("Frm_YedekAlma");
const QString kYedekAcmaFormu = QStringLiteral("Frm_YedekAcma");
const QColor kSeciliSekmeRengi(254, 188, 0);

// A label that acts on a click: pressed it shows a sunken border, released over itself it runs
// its action. Disabled, it takes no clicks.
class TiklanirEtiket : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> tiklaninca;
  std::function<void()> uzerinde;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return QLabel::mousePressEvent(e);
    // The frame in force is remembered at the press, so the release can put back whatever frame
    // the label had.
    eskiCerceve_ = frameStyle();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(e);
    setFrameStyle(eskiCerceve_);
    // The action comes last: it may open a modal screen and return much later, and by then the
    // label must already look released. Dragging off the label before letting go cancels the
    // click.
    if (rect().contains(e->position().toPoint()) && tiklaninca) tiklaninca();
  }
  void enterEvent(QEnterEvent* e) override {
    QLabel::enterEvent(e);
    if (uzerinde) uzerinde();
  }

 private:
  int eskiCerceve_ = QFrame::NoFrame;
};

// `standart` is a QStyle::StandardPixmap carried as int, which lets kResimler be a table of plain
// ints.
QPixmap simge(QWidget* w, int standart, int boyut) {
  return w->style()->standardIcon(QStyle::StandardPixmap(standart)).pixmap(boyut, boyut);
}

// Palette and font are copied, changed in one property and set back, so the label's other colours
// and font settings stay as they were.
void baslikRengi(QLabel* etiket, const QColor& renk, bool kalin) {
  QPalette p = etiket->palette();
  p.setColor(QPalette::WindowText, renk);
  etiket->setPalette(p);
  QFont f = etiket->font();
  f.setBold(kalin);
  etiket->setFont(f);
}

// Joins the three version macros with dots: 2, 4 and 1 give "2.4.1".
QString surum() {
  return QStringLiteral("%1.%2.%3").arg(MVX_VERSION_MAJOR).arg(MVX_VERSION_MINOR).arg(MVX_VERSION_PATCH);
}


}  // namespace

ANA_FORM::ANA_FORM(AnaPencereBaglantilari baglantilar, QWidget* parent)
    : QMainWindow(parent), baglantilar_(std::move(baglantilar)) {
  setObjectName(QStringLiteral("ANA_FORM"));
  setWindowTitle(QStringLiteral("NUVEX BORDRO PROGRAMI"));
  // The widgets must exist before the callbacks below are registered, because Etkinlestir writes
  // to the labels and month actions without testing them for null.
  PencereHazirla();
  // A screen that offers another month changes it through the month list's path.
  Kabuk::AyDegistiriciKaydet(this, [this](int ay) { AyDegistir(ay); }, [this] { Etkinlestir(); });
}

ANA_FORM::~ANA_FORM() = default;

// Builds one side command, a picture and a caption that run the same member function. The names
// come from `ad`: "YedekAl" gives "imgYedekAl" and "lblYedekAl". The box is returned without a
// parent; the layout it is added to gives it one.
QWidget* ANA_FORM::yanKomut(const QString& ad, const QString& baslik, int standart, void (ANA_FORM::*is)()) {
  auto* kutu = new QWidget;
  auto* y = new QHBoxLayout(kutu);
  y->setContentsMargins(4, 2, 4, 2);
  auto* resim = new TiklanirEtiket;
  resim->setObjectName(QStringLiteral("img") + ad);
  resim->setPixmap(simge(this, standart, 32));
  auto* etiket = new TiklanirEtiket(baslik);
  etiket->setObjectName(QStringLiteral("lbl") + ad);
  for (TiklanirEtiket* e : {resim, etiket}) {
    e->setCursor(Qt::PointingHandCursor);
    e->tiklaninca = [this, is] { (this->*is)(); };
  }
  y->addWidget(resim);
  y->addWidget(etiket, 1);
  return kutu;
}

void ANA_FORM::PencereHazirla() {
  // Menus.
  QMenu* ozel = menuBar()->addMenu(QStringLiteral("&Özel İşlemler"));
  // Kept in a member because ogeleriDurumla switches it on and off with the registration of the
  // restore screen.
  geriYukle_ = ozel->addAction(QStringLiteral("Yedekleri Geri Yükle"), this, &ANA_FORM::YedekleriGeriYukle);
  // The tools run only with the entry right of the caption their rights are kept under (the same
  // for both main windows, see Araclar::AracBasliklari).
  const auto arac = [this, ozel](const QString& baslik, const QString& hakBasligi, std::function<void()> is) {
    QAction* a = ozel->addAction(baslik);
    connect(a, &QAction::triggered, this,
            [this, hakBasligi, is = std::move(is)] { Araclar::AracCalistir(hakBasligi, is, this); });
    return a;
  };
  // The first text is shown, the second is the rights key. They may differ, as here or in "E&XCEL"
  // and "EXCEL", so rewording a menu entry must leave the second text alone.
  arac(QStringLiteral("Versiyon Güncelle(INTERNET'ten)"), QStringLiteral("Versiyon Güncelle (Internet'ten)"),
       [this] { VersiyonGuncelle(); });
  arac(QStringLiteral("Windows Gezgini"), QStringLiteral("Windows Gezgini"), [] { Araclar::ProgramKlasorunuAc(); });
  arac(QStringLiteral("MS-&WORD"), QStringLiteral("MS WORD"), [this] {
    if (!OPEN_MSWORD()) Araclar::SistemdeYok(this);
  });
  arac(QStringLiteral("E&XCEL"), QStringLiteral("EXCEL"), [this] {
    if (!OPEN_EXCEL()) Araclar::SistemdeYok(this);
  });
  arac(QStringLiteral("MS-&DOS Komut Sistemi"), QStringLiteral("MS-DOS Komut İstemi"),
       [this] { Araclar::KomutIstemiAc(this); });
  // This entry and the next two start nothing: with the entry right they only show the SistemdeYok
  // notice.
  arac(QStringLiteral("Yazıcı &Ekle"), QStringLiteral("Yazıcı Ekle"), [this] { Araclar::SistemdeYok(this); });
  arac(QStringLiteral("Tarih ve Saat"), QStringLiteral("Tarih ve Saat"), [this] { Araclar::SistemdeYok(this); });
  arac(QStringLiteral("Bölgesel Ayar&lar"), QStringLiteral("Bölgesel Ayarlar"), [this] { Araclar::SistemdeYok(this); });
  arac(QStringLiteral("Ağ İzleyicisi"), QStringLiteral("Ağ İzleyicisi"), [this] { Araclar::AgIzleyicisi(this); });

  QMenu* ayMenusu = menuBar()->addMenu(QStringLiteral("&Ay Değiştir"));
  for (int ay = 1; ay <= 12; ++ay) {
    QAction* a = ayMenusu->addAction(Module_Ortak::AyMenuBasligi(ay), this, [this, ay] { AyDegistir(ay); });
    a->setObjectName(QStringLiteral("Mun_Ay_%1").arg(ay));
    // Qt flips the tick of a checkable action on each click by itself. Etkinlestir, which ends
    // every month change, sets all twelve ticks again from AktifAy.
    a->setCheckable(true);
    aylar_.insert(ay, a);
  }

  // Status bar: today's date, the weekday and the time as the window was prepared, the user.
  durumCubugu_ = new mvx::ui::PanelStatusBar(4, this);
  durumCubugu_->setObjectName(QStringLiteral("StatusBar1"));
  setStatusBar(durumCubugu_);
  // The locale is named explicitly, so the month and weekday names are Turkish whatever the system
  // language is.
  const QLocale tr(QLocale::Turkish, QLocale::Turkey);
  const QDate bugun = QDate::currentDate();
  durumCubugu_->setPanelText(1, tr.toString(bugun, QStringLiteral("dd MMMM yyyy")));
  durumCubugu_->setPanelText(2, tr.toString(bugun, QStringLiteral("dddd")));
  durumCubugu_->setPanelText(3, QTime::currentTime().toString(QStringLiteral("HH:mm")));

  auto* merkez = new QWidget;
  setCentralWidget(merkez);
  auto* ana = new QHBoxLayout(merkez);
  ana->setContentsMargins(0, 0, 0, 0);
  ana->setSpacing(0);

  // Left: heading, institution and period, side commands, the menu-style link, the version.
  auto* sol = new QWidget;
  sol->setObjectName(QStringLiteral("SolPanel"));
  sol->setAutoFillBackground(true);
  sol->setFixedWidth(240);
  auto* solY = new QVBoxLayout(sol);
  auto* link0 = new TiklanirEtiket;
  link0->setObjectName(QStringLiteral("LBL_LINK_0"));
  // The label has no text, so the minimum height is what gives it room to be clicked.
  link0->setMinimumHeight(24);
  link0->tiklaninca = [this] { SekmeSec(0); };
  solY->addWidget(link0);
  auto* baslik = new QLabel(QStringLiteral("BORDRO PROGRAMI (SGK'LI PERSONELLER)"));
  baslik->setWordWrap(true);
  QFont kalin = baslik->font();
  kalin.setBold(true);
  baslik->setFont(kalin);
  solY->addWidget(baslik);
  lblKurumAdi_ = new QLabel;
  lblKurumAdi_->setObjectName(QStringLiteral("LBL_KURUM_ADI"));
  lblKurumAdi_->setWordWrap(true);
  lblBordroYili_ = new QLabel;
  lblBordroYili_->setObjectName(QStringLiteral("LBL_BORDRO_YILI"));
  lblBordroYili_->setFont(kalin);
  solY->addWidget(lblKurumAdi_);
  solY->addWidget(lblBordroYili_);
  // The month's coefficients of another half-year, said as soon as the month is entered.
  lblKatsayiNotu_ = new QLabel;
  lblKatsayiNotu_->setObjectName(QStringLiteral("lblKatsayiNotu"));
  lblKatsayiNotu_->setWordWrap(true);
  lblKatsayiNotu_->setStyleSheet(QStringLiteral("color: rgb(139, 0, 0);"));
  // Hidden until Etkinlestir finds a note for the month.
  lblKatsayiNotu_->hide();
  solY->addWidget(lblKatsayiNotu_);
  solY->addSpacing(16);
  QWidget* yedek = yanKomut(QStringLiteral("YedekAl"), QStringLiteral("Yedek Al"), QStyle::SP_DriveHDIcon,
                            &ANA_FORM::YedekAl);
  // Collects the picture and the caption together, so that ogeleriDurumla disables both. yanKomut
  // has already put them into the box's layout, which made them its children.
  yedekAlKomutu_ = yedek->findChildren<QWidget*>();
  solY->addWidget(yedek);
  solY->addWidget(yanKomut(QStringLiteral("KurumDegistir"), QStringLiteral("Kurum Değiştir"),
                           QStyle::SP_BrowserReload, &ANA_FORM::KurumDegistir));
  solY->addWidget(yanKomut(QStringLiteral("Cikis"), QStringLiteral("Programdan Çıkış"),
                           QStyle::SP_DialogCloseButton, &ANA_FORM::programiKapatmayiSor));
  solY->addStretch(1);
  auto* menuDegistir = new TiklanirEtiket(QStringLiteral("Menü Değiştir"));
  menuDegistir->setObjectName(QStringLiteral("LBL_MENU_DEGISTIR"));
  mvx::ui::styleAsCommandLink(menuDegistir);
  menuDegistir->tiklaninca = [this] { MenuDegistir(); };
  solY->addWidget(menuDegistir);
  lblVersiyon_ = new QLabel(QStringLiteral("Ver. :") + surum());
  lblVersiyon_->setObjectName(QStringLiteral("Lbl_Versiyon"));
  solY->addWidget(lblVersiyon_);
  ana->addWidget(sol);

  // Right: the tab titles on a dark bar, under them the panel of the selected tab.
  auto* sag = new QWidget;
  auto* sagY = new QVBoxLayout(sag);
  sagY->setContentsMargins(0, 0, 0, 0);
  sagY->setSpacing(0);
  auto* cubuk = new QWidget;
  cubuk->setObjectName(QStringLiteral("SekmeCubugu"));
  cubuk->setAutoFillBackground(true);
  QPalette koyu = cubuk->palette();
  koyu.setColor(QPalette::Window, QColor(0, 51, 102));
  cubuk->setPalette(koyu);
  auto* cubukY = new QHBoxLayout(cubuk);
  sagY->addWidget(cubuk);

  // The panels share one place, as tall as the tallest: choosing a tab never resizes the window.
  auto* panelYigini = new QStackedWidget;
  panelYigini->setObjectName(QStringLiteral("FRA_MENU_YIGINI"));
  sagY->addWidget(panelYigini, 1);
  static const int kResimler[] = {QStyle::SP_FileDialogInfoView, QStyle::SP_DirHomeIcon, QStyle::SP_FileIcon,
                                  QStyle::SP_ComputerIcon};
  // Counts the tabs by position, apart from their numbers: tab 10 is the fourth, position 3, and
  // gets the fourth icon. The remainder by 4 keeps the index inside kResimler if tabs are added.
  int sekmeSirasi = 0;
  for (const SadeMenu::Sekme& s : SadeMenu::Sekmeler()) {
    auto* t = new TiklanirEtiket(s.baslik);
    t->setObjectName(QStringLiteral("LBL_MENU_%1").arg(s.indeks));
    t->setCursor(Qt::PointingHandCursor);
    t->setContentsMargins(12, 6, 12, 6);
    const int sekme = s.indeks;
    t->tiklaninca = [this, sekme] { SekmeSec(sekme); };
    t->uzerinde = [this, sekme] { sekmeUzerinde(sekme); };
    baslikRengi(t, Qt::white, false);
    cubukY->addWidget(t);
    basliklar_.insert(sekme, t);

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("FRA_MENU_%1").arg(sekme));
    auto* izgara = new QGridLayout(panel);
    // Counts only the items of this tab, so skipped items leave no gaps in the grid.
    int sira = 0;
    for (const SadeMenu::Oge& o : SadeMenu::Ogeler()) {
      if (o.sekme != sekme) continue;
      auto* resim = new TiklanirEtiket;
      resim->setObjectName(QStringLiteral("imgOge_%1").arg(o.indeks));
      resim->setPixmap(simge(this, kResimler[sekmeSirasi % 4], 32));
      auto* etiket = new TiklanirEtiket(o.baslik);
      etiket->setObjectName(QStringLiteral("lblOge_%1").arg(o.indeks));
      etiket->setWordWrap(true);
      const int indeks = o.indeks;
      for (TiklanirEtiket* e : {resim, etiket}) {
        e->setCursor(Qt::PointingHandCursor);
        e->tiklaninca = [this, indeks] { KomutCalistir(indeks); };
      }
      // Two items share a row, each taking a picture column and a caption column. The fourth item,
      // sira 3, gets row 1 with its picture in column 2 and its caption in column 3.
      const int satir = sira / 2, sutun = (sira % 2) * 2;
      izgara->addWidget(resim, satir, sutun);
      izgara->addWidget(etiket, satir, sutun + 1);
      ogeler_.insert(indeks, {etiket, resim});
      ++sira;
    }
    // The caption columns take the spare width, and the empty row after the last item takes the
    // spare height, which holds the items at the top.
    izgara->setColumnStretch(1, 1);
    izgara->setColumnStretch(3, 1);
    izgara->setRowStretch(izgara->rowCount(), 1);
    panelYigini->addWidget(panel);
    paneller_.insert(sekme, panel);
    ++sekmeSirasi;
  }
  cubukY->addStretch(1);
  ana->addWidget(sag, 1);

  resize(900, 600);
  genelmodule::CenterForm(this);  // grown to the tallest panel when shown
  // QMap keeps its keys sorted, so this is the lowest tab number, 0. Yukle selects the opening tab
  // later.
  SekmeSec(paneller_.firstKey());
  ogeleriDurumla();
}

// Leaves clickable only what has a registered screen; a disabled label gets no mouse presses.
// OgeBul is used without a null test because the keys of ogeler_ come from the same item table it
// searches.
void ANA_FORM::ogeleriDurumla() {
  for (auto it = ogeler_.cbegin(); it != ogeler_.cend(); ++it) {
    const bool kayitli = Ekranlar::Kayitli(SadeMenu::OgeBul(it.key())->formAdi);
    for (QWidget* w : it.value()) w->setEnabled(kayitli);
  }
  for (QWidget* w : yedekAlKomutu_) w->setEnabled(Ekranlar::Kayitli(kYedekAlmaFormu));
  geriYukle_->setEnabled(Ekranlar::Kayitli(kYedekAcmaFormu));
}

void ANA_FORM::Yukle() {
  Durum& d = durum();
  // Cleared before the login, since the test after it reads the flag to learn whether the login
  // ended the program.
  d.ProgramKapaniyor = false;
  show();
  SekmeSec(SadeMenu::kAcilisSekmesi);
  // Relative paths resolve against the program folder from here on; with an empty ProgramYolu the
  // working directory stays as it is.
  if (!d.ProgramYolu.isEmpty()) QDir::setCurrent(d.ProgramYolu);

  if (baglantilar_.giris) baglantilar_.giris(this);
  if (d.ProgramKapaniyor) {
    programiBitir();
    return;
  }
  // Reached only when the login let the program go on, so a login that ends it opens no payroll
  // database here.
  genelmodule::OpenBordroDb();
  Kabuk::DonemNesneleriniYukle(DonemOlayi::AnaPencere);
  durumCubugu_->setPanelText(4, d.AktifKullanici);
  // Takes one override cursor off Qt's stack; with none set it has no effect.
  QApplication::restoreOverrideCursor();
  SifirlamaKatsayisiOku();
  Etkinlestir();
}

void ANA_FORM::SifirlamaKatsayisiOku() {
  // Amounts are always calculated with the coefficient 1; the month's own value is not applied.
  durum().SifirlamaKatsayisi = 1;
}

// Stores the choice first, then repaints every title. For a number without a tab, such as 5, all
// titles turn white and the panel shown before stays.
void ANA_FORM::SekmeSec(int sekme) {
  seciliSekme_ = sekme;
  // The panels share one place: only the selected one is shown there.
  for (auto it = basliklar_.cbegin(); it != basliklar_.cend(); ++it) {
    const bool secili = it.key() == sekme;
    baslikRengi(it.value(), secili ? kSeciliSekmeRengi : QColor(Qt::white), secili);
    // The cast relies on the panels having been added to the QStackedWidget, which makes it their
    // parent.
    if (QWidget* panel = paneller_.value(it.key()); panel && secili)
      static_cast<QStackedWidget*>(panel->parentWidget())->setCurrentWidget(panel);
  }
}

// Marks the title under the pointer and whitens the others, leaving the selected one orange.
// Leaving a title is not handled, so the mark lasts until another title is entered or a tab is
// selected.
void ANA_FORM::sekmeUzerinde(int sekme) {
  for (auto it = basliklar_.cbegin(); it != basliklar_.cend(); ++it) {
    if (it.key() == seciliSekme_) continue;
    if (it.key() == sekme)
      baslikRengi(it.value(), Qt::cyan, true);
    else
      baslikRengi(it.value(), Qt::white, false);
  }
}

void ANA_FORM::KomutCalistir(int oge) {
  Durum& d = durum();
  const SadeMenu::Oge* o = SadeMenu::OgeBul(oge);
  // An unknown or unregistered item returns before anything in Durum has changed.
  if (!o || !Ekranlar::Kayitli(o->formAdi)) return;
  std::optional<EkranIstegi> istek = SadeMenu::OgeIstegi(oge, d);
  if (!istek) return;  // its month condition does not hold
  d.TopluKurumModu = false;
  // This name can differ from the form's: item 44 opens "frmGenelNakitFisi" under the name
  // "EkDersSSK".
  d.AcilanFormAdi = istek->haklar.acilanFormAdi;

  // The rights are looked up by the item's caption, so changing a caption in SadeMenu also changes
  // which right applies.
  const EkranHaklari haklar = Haklar::MenuHaklari(d.SabitDb, d.AktifKullanici, o->baslik);
  d.AktifGirisHakki = haklar.giris;
  d.AktifYazmaHakki = haklar.yazma;
  if (!haklar.giris) {
    mvx::ui::showMessage({QStringLiteral("Programa Giriş Hakkınız Yok. Lütfen Sistem Yetkilisi İle Görüşünüz."),
                          QStringLiteral("Programa Giriş Yetki Kontrolü"), mvx::ui::Icon::Critical},
                         this);
    QApplication::restoreOverrideCursor();
    return;
  }
  Genel_Module_1::BolgeselAyarlariYap();
  // Only the two rights are copied. Assigning `haklar` as a whole would overwrite the
  // acilanFormAdi that OgeIstegi has set.
  istek->haklar.giris = haklar.giris;
  istek->haklar.yazma = haklar.yazma;
  istek->sahip = this;
  ekranGoster(*istek);
}

// Menu items and the backup commands both open their screens here. The owner passed on is this
// window, the same one the callers put into `sahip`.
void ANA_FORM::ekranGoster(const EkranIstegi& istek) {
  Kabuk::EkranAc(istek.formAdi, istek.ozellikler, istek.haklar, true, this);
}

void ANA_FORM::AyDegistir(int ay) {
  if (ay < 1 || ay > 12) return;
  // Going on would calculate with the objects of another month: as in the menu-tree window.
  // Every change of the period goes through the one path that asks the open screens first.
  Kabuk::AyiDegistir([this, ay] {
    Komut::Calistir(QStringLiteral("ANA_FORM::AyDegistir"), [ay] { ProgramDonemi::AyDegistir(ay); },
                    Komut::HataDavranisi::ProgramiBitir, this);
  });
  // Runs whether or not the month changed, so the labels and the tick show the month in force.
  Etkinlestir();
}

void ANA_FORM::KurumDegistir() {
  Durum& d = durum();
  Kabuk::DonemiDegistir(Kabuk::DonemDegisimi::Kurum, [this, &d] {
    d.KurumSecimKomutu = QStringLiteral("OKUL DEGISTIR KOMUTU");
    genelmodule::CloseBordroDb();
    if (baglantilar_.kurumSecimi) {
      // Caught inside the callback, so that a failed selection does not break off DonemiDegistir
      // and the code below still gets to reopen the database.
      try {
        baglantilar_.kurumSecimi(this);
      } catch (const std::exception&) {
        // the change failed: the institution in force stays
      }
    }
  });
  // Tested before the reopening below, so a program that is ending does not open the payroll
  // database again.
  if (d.ProgramKapaniyor) {
    programiBitir();
    return;
  }
  // A change given up leaves the payroll database closed: the items need the one in force.
  if (!d.BordroDb.isOpen()) genelmodule::OpenBordroDb();
  Etkinlestir();
}

void ANA_FORM::YedekAl() { yedekleme(kYedekAlmaFormu); }
void ANA_FORM::YedekleriGeriYukle() { yedekleme(kYedekAcmaFormu); }

// Common path of backup and restore; only the form name differs. The payroll database is closed
// just after the rights check, so a refusal never touches it.
void ANA_FORM::yedekleme(const QString& formAdi) {
  if (!Ekranlar::Kayitli(formAdi)) return;
  Durum& d = durum();
  EkranHaklari haklar = Haklar::MenuHaklari(d.SabitDb, d.AktifKullanici, kYedeklemeIslemleri);
  d.AktifGirisHakki = haklar.giris;
  d.AktifYazmaHakki = haklar.yazma;
  if (!haklar.giris) {
    mvx::ui::warning(QStringLiteral("--") + kYedeklemeIslemleri +
                         QStringLiteral("--\nBu programa giriş yetkiniz yok! Lütfen sistem yetkilisi ile görüşün."),
                     Module_Ortak::ProgramAdi(), this);
    return;
  }
  // Events already waiting are handled now, while the payroll database is still open.
  QCoreApplication::processEvents();
  haklar.acilanFormAdi = formAdi;
  d.AcilanFormAdi = formAdi;
  genelmodule::CloseBordroDb();
  EkranIstegi istek{formAdi, {}, haklar, this};
  // The database is opened again on both ways out; an exception is passed on only after that.
  try {
    ekranGoster(istek);
  } catch (...) {
    genelmodule::OpenBordroDb();
    throw;
  }
  genelmodule::OpenBordroDb();
}

void ANA_FORM::MenuDegistir() {
  if (baglantilar_.menuSecimi) baglantilar_.menuSecimi(this);
}

void ANA_FORM::VersiyonGuncelle() { Araclar::VersiyonGuncelle(this); }

// Takes everything from Durum and changes nothing there, so it can be called again after any
// change.
void ANA_FORM::Etkinlestir() {
  const Durum& d = durum();
  lblKurumAdi_->setText(d.AktifKurumAdi);
  // With the year "2025", month 3 gives the month's name followed by "2025". A value outside 1..12
  // puts the year first: "2025 - " and the name AyAdiGetir returns for it. No month is ticked
  // then.
  if (d.AktifAy >= 1 && d.AktifAy <= 12)
    lblBordroYili_->setText(Module_Ortak::AyAdiGetir(d.AktifAy) + QLatin1Char(' ') + d.CalismaYili);
  else
    lblBordroYili_->setText(d.CalismaYili + QStringLiteral(" - ") + Module_Ortak::AyAdiGetir(d.AktifAy));
  lblKatsayiNotu_->setText(d.donem.KatsayiNotu);
  lblKatsayiNotu_->setVisible(!d.donem.KatsayiNotu.isEmpty());
  for (auto it = aylar_.cbegin(); it != aylar_.cend(); ++it) it.value()->setChecked(it.key() == d.AktifAy);
  ogeleriDurumla();
}

bool ANA_FORM::OPEN_MSWORD() { return Araclar::OPEN_MSWORD(); }

bool ANA_FORM::OPEN_EXCEL() { return Araclar::OPEN_EXCEL(); }

// Only asks Qt to close; the question itself is in closeEvent, so the window's own close button
// leads to it too.
void ANA_FORM::programiKapatmayiSor() { close(); }

void ANA_FORM::programiBitir() {
  durum().ProgramKapaniyor = true;
  close();
}

// Any answer but Yes keeps the window, and as the databases are closed only further down, they are
// still open then.
void ANA_FORM::closeEvent(QCloseEvent* olay) {
  Durum& d = durum();
  if (!d.ProgramKapaniyor) {
    if (mvx::ui::showMessage({QStringLiteral("Programdan Çıkmak İstiyor musunuz?"), {}, mvx::ui::Icon::Question,
                              mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
                             this) != mvx::ui::Answer::Yes) {
      olay->ignore();
      return;
    }
    // Set before the clean-up, because changeEvent and its queued refresh check it and leave the
    // window alone while it closes.
    d.ProgramKapaniyor = true;
  }
  genelmodule::CloseBordroDb();
  genelmodule::CloseSabitDb();
  // Only this instance's own temporary files: another instance may share the program folder.
  Kabuk::GeciciKlasoruSil();
  olay->accept();
  // Ends the event loop even if other top-level windows are still open.
  QCoreApplication::exit(0);
}

void ANA_FORM::changeEvent(QEvent* olay) {
  QMainWindow::changeEvent(olay);
  // This event also comes when the window loses the activation; isActiveWindow lets only the gain
  // through.
  if (olay->type() != QEvent::ActivationChange || !isActiveWindow() || durum().ProgramKapaniyor) return;
  // Back in front: the regional conventions once more, then the labels. Queued: the conventions
  // yield to the event loop, which must not happen inside the activation event itself.
  QTimer::singleShot(0, this, [this] {
    Genel_Module_1::BolgeselAyarlariYap();
    // Tested a second time, as the program may have begun to close before this queued call ran or
    // while the line above yielded.
    if (!durum().ProgramKapaniyor) Etkinlestir();
  });
}
