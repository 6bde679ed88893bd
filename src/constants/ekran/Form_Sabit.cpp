/*
 * Shows one month's payroll constants in a tabbed dialog, saves them and copies them to other
 * months or institutions. The constructor builds the widgets from the field table and loads the
 * active month; ayiOku fills the screen and keeps the stored state in yuklenen_. KAYITET collects
 * the screen with ekranVerisi, cuts it down to the changes with degisenleriAyir and compares
 * yuklenen_ with what is stored now before it writes, so yuklenen_ has to be renewed after each
 * load and save. mesgul_ keeps grid signals raised by loading or saving from counting as edits.
 */
#include "constants/ekran/Form_Sabit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/CalismaDonemi.h"
#include "common/durum/Durum.h"
#include "common/durum/ProgramDonemi.h"
#include "common/Hata.h"
#include "common/ekran/CakismaSorusu.h"
#include "common/ekran/Komut.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "constants/SabitKodlamalari.h"
#include "constants/SabitKurumAktar.h"
#include "constants/SabitTablolari.h"
#include "constants/SabitVarsayilan.h"
#include "constants/AyUyarilari.h"
#include "constants/DevredilenTutarlar.h"
#include "constants/YillikDegerler.h"
#include "constants/ekran/RakamKutusu.h"
#include "constants/katsayi/KatsayiOnayi.h"
#include "constants/ekran/SabitEkranAlanlari.h"
#include "constants/izgara/AylikIzgaralar.h"
#include "constants/izgara/GostergeTablosu.h"
#include "constants/izgara/KurumAktarmaPaneli.h"
#include "constants/izgara/OnayBaslik.h"
#include "constants/izgara/UnvanTazminat.h"
#include "constants/KatsayiIslemleri.h"
#include "constants/GorevTanimlari.h"
#include "constants/tanimlar/SabitTanimlar.h"
#include "constants/tanimlar/frmGorevTanimlariSaglikPersoneli.h"
#include "platform/db/DbError.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/EntrySelection.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NumberEdit.h"
#include "common/DonemKancalari.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/AyDegisimi.h"
#include "shell/EkranKaydi.h"
#include "common/NumaraKusagi.h"

using mvx::ui::Answer;
using mvx::ui::Buttons;
using mvx::ui::Icon;
using mvx::ui::MessageRequest;
using SabitEkran::Kip;

namespace {

// Month numbers run from 1 to this count in the menu and in the copy panel. mnuAy_ and
// aySecimleri_ are indexed by month - 1 up to it, so they must be at least this long. The first 12
// are treated as calendar months.
constexpr int kAySayisi = 22;

// katmanAdi compares these captions with the panel names of the field table by exact text, so a
// wording has to be changed in both places or the frame finds no overlay.
const QString kEmekliPanelleri[] = {
    QStringLiteral("Emekli Kesenekleri 5434 Sayılı Kanun Hükmünde Olan Personeller İçin"),
    QStringLiteral("Emekli Kesenekleri 5510 Sayılı Kanun 4/C-1 Hükmünde Olan Personeller İçin"),
    QStringLiteral("15/01/2010 tarihinden Sonra Normal Personeller İçin")};

// The parts of the workplace number, in stored order, and the hint each shows: its name and how
// many digits it takes.
struct SicilParcasi {
  // The control's name in the field table, which is its object name as well; eventFilter
  // recognises the focused box by it.
  const char* kontrol;
  const char* ipucu;
};
// The order is a contract: ayiOku, sicilNo and alanlariDenetle pair these entries by index with
// the parts MKodu, IsKolu, SubeKodu, SiraNo, Il, Ilce and KontrolKodu. Swapping two rows here
// would store one part in the place of another.
constexpr SicilParcasi kSicilParcalari[] = {
    {"TxtMKodu", "M Kodu girin (1 hane)"},
    {"TxtIsKolu", "İş Kolu girin (4 hane)"},
    {"TxtSubeKodu", "Şube Kodu girin (2 hane)"},
    {"TxtSiraNo", "Sıra No girin (9 hane: yeni ünite kodu 2 + sıra no 7)"},
    {"TxtIl", "İl Kodu girin (3 hane)"},
    {"TxtIlce", "İlçe Kodu girin (2 hane)"},
    {"TxtKontrolKodu", "Kontrol Kodu girin (2 hane)"}};

// aciklamaPaneliKur makes one label of each entry, from top to bottom in this order.
const char* const kAciklamaMetinleri[] = {
    "Bu ibare işaretlendiğinde, Bordro ve Nakit Fişinde SGK Kesintileri, Bordrodaki personellerin SGK Matrahları "
    "toplamlarına SGK Oranları uygulanarak bulunacaktır.",
    "SGK Toplamları, Personellerin SGK Kesintileri toplanarak bulunmadığı için, Gelir ve Kesinti Toplamları ile Net "
    "Tutar kendi içinde hesaplandığında tutmayacaktır. Ancak bu değerler, doğru değerler olacaktır. Personel "
    "ödemeleri ile saymanlık hesaplarında sorun yaşanmayacaktır.",
    "Bilindiği üzere, hesaplamalar sonucu çıkan değerler, Kuruşların 2 hane kabul edilmesinden dolayı, 5 ve üstü "
    "yukarı, aksi durumda aşağı yuvarlanmaktadır.",
    "Personellerin hesaplamalar sonucu bulunan SGK Kesintilerindede, diğer gelir ve kesintileri gibi, yuvarlama "
    "işlemi yapılmaktadır.",
    "Bordro ve Nakit Fişindede Kurumun SGK Kesinti toplamları, diğer kalemler gibi, personellerin kesintileri "
    "toplanarak bulunmaktadır. Gelir ve Kesinti Toplamları ile Net Tutarda bu rakamlar üzerinden hesaplanmaktadır. "
    "Saymanlıklarda, Personel Maaş Ödemelerinde, bu rakamları kabul etmektedirler.",
    "ANCAK, SGK Kurumu, Kurumun SSK'lı Personellerinin SGK Kesenekleri Toplamını bulmak için bu yöntemi "
    "uygulamamaktadır.",
    "SGK Kurumuda, Devlet memurlarının Emekli Kesenekleri için bu yöntemi kullanmaktadır.",
    "Personellerin SGK Keseneklerini toplamak yerine, SGK Oranlarının uygulanmamış olduğu SGK Matrahlarını "
    "toplamaktadır. Bulduğu Kurumun SGK Matrahları Toplamına SGK Oranlarını uygulayarak, Kurumun ödeyeceği Toplam "
    "SGK Kesintisini bulmaktadır.",
    "Dolayısıyla, ayrı ayrı her personelin sgk kesintilerini yuvarlamak yerine, Kurum toplamına göre bulduğu sonuç "
    "üzerinde bir kere yuvarlama yapmaktadır. Kurumdanda, Personellerden kesilen SGK Kesintileri yerine, bu rakamın "
    "ödenmesini istemektedir.",
    "BU PARAMETRENİN AMACI BUDUR.",
    "Bu parametre uygulandığında, Bordo, Nakit Fişi ve SGK Aylık Prim ve Hizmet Belgesindeki SGK rakamları "
    "biribirini tutacaktır."};

// The overlay (or hidden) panel a field frame belongs to; empty for the frames on the tabs.
QString katmanAdi(const QString& panel) {
  // The name returned for an overlay is the object name katmanPaneli gave it, and olustur compares
  // the two to find the frames each overlay takes.
  for (const QString& e : kEmekliPanelleri)
    if (panel == e) return QString::fromUtf8(SabitEkran::kPanelEmekli);
  if (panel == QLatin1String("Tayin Bedelleri") || panel == QString::fromUtf8(SabitEkran::kPanelDiger))
    return QString::fromUtf8(SabitEkran::kPanelDiger);
  if (panel == QStringLiteral("2014 VE ÖNCESİ") || panel == QLatin1String("2015 VE SONRASI"))
    return QString::fromUtf8(SabitEkran::kPanelSgkOranlari);
  if (panel == QString::fromUtf8(SabitEkran::kPanelGizli)) return panel;
  return {};
}


}  // namespace

// ---- construction ------------------------------------------------------------------------------

Form_Sabit::Form_Sabit(const EkranHaklari& haklar, QWidget* parent) : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("Form_Sabit"));
  // close() then just hides the dialog; the object lives on until its owner deletes it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // This must exist before olustur() runs, since alanKontrolu registers each new field with it and
  // the heading boxes get their focus rule from it.
  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  Kabuk::AyaBagli(this);
  olustur();

  // The save button is created in olustur(), so the key can be bound only after that call.
  davranis_->bindKey(QKeyCombination(Qt::Key_F2), cmdKayit_);
  // Esc leaves even while a copy panel has disabled the exit button.
  davranis_->setEscapeHandler([this] { Cikis(); });
  // Cikis() shows this same question through saveQuestion(), and there an answer other than Yes or
  // No keeps the screen open.
  davranis_->setSaveQuestion({QStringLiteral("Değişen Bilgileri Kaydedeyim mi?"), QStringLiteral("Değişen Bilgiler Var !"),
                              Icon::Warning, Buttons::YesNoCancel, Answer::Cancel});
  // The result of KAYITET() is passed on, so a refused or failed save is reported as false.
  davranis_->setSaveHandler([this] { return KAYITET(); });
  connect(davranis_, &mvx::ui::FormBehavior::changedStateChanged, this, [this](bool d) { cmdKayit_->setEnabled(d); });
  // Without the write right leaving asks nothing, by the title bar as by "Çı&kış".
  davranis_->setSaveQuestionNeedsWriteRight(true);
  // The signal belongs to the application, which outlives this dialog. Naming `this` as the
  // context ends the connection when the dialog is destroyed.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* yeni) {
    // A field reached by the keys on a tab behind brings its tab to the front.
    if (!yeni || !isAncestorOf(yeni)) return;
    for (int i = 0; i < SSTab1->count(); ++i)
      if (SSTab1->widget(i)->isAncestorOf(yeni) && SSTab1->currentIndex() != i) SSTab1->setCurrentIndex(i);
  });

  // Load.
  henuzEtkinlesmedi_ = true;
  SSTab1->setCurrentIndex(0);
  baslikYaz();
  // Both labels are picked up in alanlariYerlestir by their control names, so they exist here only
  // if the field table holds txtAsgariUcret and Maskbrut. A year that is no number reads as 0 and
  // gets the captions for the years before 2022.
  if (durum().CalismaYili.toInt() < 2022) {
    lblAsgariUcret_->setText(QStringLiteral(" AGİ İçin Brüt Asgari Ücret"));
    lblNetAsgari_->setText(QStringLiteral(" SGK Brüt Asgari Ücret"));
  }
  // The list has to be filled before the first load, because ayiOku selects the month's entry by
  // searching the items already there.
  CsgbIsKollariDoldur();
  metinYaz(QStringLiteral("w_sifirlama_katsayisi"), QStringLiteral("1"));
  metinYaz(QStringLiteral("mskDamgaVerSifirlamaKatsayisi"), QStringLiteral("1"));
  SabitBilgileriOku(durum().AktifAy);
  ayMenusunuIsaretle(durum().AktifAy);
  setWindowState(Qt::WindowMaximized);
}

Form_Sabit::~Form_Sabit() = default;

// The steps depend on each other. Fields enter alanlar_ while the tabs and overlays are laid out,
// so the search for W_Kefalet and the call of alanKurallariniBagla come after that. The grids are
// created in different tabs and panels, so izgaralar_ and the signal connections can be set up
// only at the end.
void Form_Sabit::olustur() {
  auto* ana = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  menuKur(menu);
  ana->setMenuBar(menu);

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  const char* sekmeler[] = {"Kurum Sabit Bilgileri", "Maaş Katsayıları",     "Göstergeler Tablosu", "Tazminat Bilgileri",
                            "SGK Bilgileri",         "Diğer Katsayılar",     "Onay ve Başlık Girişi"};
  // Each page scrolls rather than squeezing its fields when the screen is small.
  std::vector<QWidget*> sayfalar;
  for (const char* s : sekmeler) {
    sayfalar.push_back(new QWidget);
    // The tab receives what scrollablePage returns, so the page itself is kept in `sayfalar` for
    // sekmeKur to fill.
    SSTab1->addTab(mvx::ui::scrollablePage(sayfalar.back()), QString::fromUtf8(s));
  }
  ana->addWidget(SSTab1, 1);

  // Overlay panels: children of the form, above the tabs, hidden until their button shows them.
  fraEmekli_ = katmanPaneli(QString::fromUtf8(SabitEkran::kPanelEmekli));
  fraDiger_ = katmanPaneli(QString::fromUtf8(SabitEkran::kPanelDiger));
  fraSgkOranlari_ = katmanPaneli(QString::fromUtf8(SabitEkran::kPanelSgkOranlari));
  fraGizli_ = new QFrame(this);  // "EKRANDA GÖSTERİLMEYENLER": never shown
  fraGizli_->setObjectName(QStringLiteral("FRA_EKRANDA_GOSTERILMEYENLER"));
  fraGizli_->setLayout(new QVBoxLayout);
  fraGizli_->hide();

  for (int i = 0; i < SSTab1->count(); ++i) sekmeKur(i, sayfalar[size_t(i)]);

  // The hidden panel's fields and its default button.
  {
    auto* kutu = new QGroupBox(QString::fromUtf8(SabitEkran::kPanelGizli), fraGizli_);
    auto* duzen = new QGridLayout(kutu);
    // The hidden fields enter alanlar_ like the visible ones, so loading, checking and saving
    // cover them although nobody sees them.
    alanlariYerlestir(QString::fromUtf8(SabitEkran::kPanelGizli), duzen);
    auto* varsayilan = new QPushButton(QStringLiteral("Varsayılanları Yükle"), kutu);
    varsayilan->setObjectName(QStringLiteral("CmdDefaultMaasKatsayilar"));
    duzen->addWidget(varsayilan, duzen->rowCount(), 0, 1, 2);
    connect(varsayilan, &QPushButton::clicked, this, [this] {
      const int sekme = SSTab1->currentIndex();
      // VarsayilanlariAktar acts on the tab in front. The coefficients tab is brought forward for
      // the call, and the tab that was open comes back afterwards.
      SSTab1->setCurrentIndex(1);
      VarsayilanlariAktar();
      SSTab1->setCurrentIndex(sekme);
    });
    fraGizli_->layout()->addWidget(kutu);
  }
  // Overlays with field frames.
  for (QFrame* f : {fraEmekli_, fraDiger_, fraSgkOranlari_}) {
    // Collects the frame captions that belong to this overlay, each once, in the order in which
    // the field table first mentions them.
    QStringList paneller;
    for (const SabitEkran::Alan& a : SabitEkran::Alanlar()) {
      const QString p = QString::fromUtf8(a.panel);
      if (katmanAdi(p) == f->objectName() && !paneller.contains(p)) paneller << p;
    }
    auto* duzen = static_cast<QVBoxLayout*>(f->layout());
    for (const QString& p : paneller) {
      auto* kutu = new QGroupBox(p, f);
      auto* g = new QGridLayout(kutu);
      if (f == fraSgkOranlari_) {
        // Column 1 holds the state's share and column 2 the person's, which is where
        // alanlariYerlestir puts the second field of a pair, the one without caption.
        g->addWidget(new QLabel(QStringLiteral("Devlet")), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Kişi")), 0, 2);
      }
      alanlariYerlestir(p, g);
      // The last item is the close button from katmanPaneli; inserting before it keeps the button
      // at the bottom.
      duzen->insertWidget(duzen->count() - 1, kutu);
    }
  }
  // "Diğer": the surety base button beside the surety rate, the rates on the left and the lodging
  // and retirement-allowance grids on the right.
  {
    auto* duzen = static_cast<QVBoxLayout*>(fraDiger_->layout());
    auto* kefaletDugmesi = new QPushButton(QStringLiteral("..."), fraDiger_);
    kefaletDugmesi->setObjectName(QStringLiteral("cmdKefalet"));
    kefaletDugmesi->setToolTip(QStringLiteral("Kefalet Matrahı Hesabı"));
    kefaletDugmesi->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (QWidget* kefalet = alanlar_.value(QStringLiteral("W_Kefalet"))) {
      auto* g = static_cast<QGridLayout*>(kefalet->parentWidget()->layout());
      int satir = 0, sutun = 0, satirlar = 0, sutunlar = 0;
      // The grid is asked where the surety rate ended up, so the button follows it to whatever row
      // the field table gives it, one column to the right.
      g->getItemPosition(g->indexOf(kefalet), &satir, &sutun, &satirlar, &sutunlar);
      g->addWidget(kefaletDugmesi, satir, sutun + 1);
    }
    SpLojmanTazminati = new SabitIzgara::LojmanTazminatIzgarasi(haklar_, fraDiger_);
    vaEmekliTazminatOran = new SabitIzgara::EmekliTazminatIzgarasi(haklar_, fraDiger_);
    auto* lojman = new QGroupBox(QStringLiteral("LojmanTazminatları"), fraDiger_);
    (new QVBoxLayout(lojman))->addWidget(SpLojmanTazminati);
    auto* emekli = new QGroupBox(QStringLiteral("Emekli Tazminat Oranları"), fraDiger_);
    (new QVBoxLayout(emekli))->addWidget(vaEmekliTazminatOran);
    auto* ikiSutun = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    // These frames already stand in the panel's own layout; adding them to `sol` takes them out of
    // it. Only direct children are looked up, so that a frame nested deeper, inside a grid for
    // instance, is not torn from its place.
    for (QGroupBox* kutu : fraDiger_->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
      if (kutu != lojman && kutu != emekli) sol->addWidget(kutu);
    sol->addStretch(1);
    auto* sag = new QVBoxLayout;
    sag->addWidget(lojman);
    sag->addWidget(emekli);
    ikiSutun->addLayout(sol);
    ikiSutun->addLayout(sag, 1);
    // Position 0 puts the two columns above the close button, and the stretch of 1 gives them the
    // free height.
    duzen->insertLayout(0, ikiSutun, 1);

    fraKefalet_ = katmanPaneli(QStringLiteral("Kefalet Matrahı Hesabı"));
    auto* kd = static_cast<QVBoxLayout*>(fraKefalet_->layout());
    Sp_Kefalet = new SabitIzgara::KefaletIzgarasi(haklar_, fraKefalet_);  // with its own text
    kd->insertWidget(0, Sp_Kefalet);
    // The same button opens the panel and, pressed again, hides it. It is captured because
    // katmaniGoster needs it to place the panel.
    connect(kefaletDugmesi, &QPushButton::clicked, this, [this, kefaletDugmesi] {
      if (fraKefalet_->isVisible())
        fraKefalet_->hide();
      else
        katmaniGoster(fraKefalet_, kefaletDugmesi);
    });
  }
  alanKurallariniBagla();
  aciklamaPaneliKur();
  aylarPaneliKur();
  kurumlarPaneliKur();

  // The note on the month's empty yearly values, above the bottom row.
  lblBosYillik_ = new QLabel(this);
  lblBosYillik_->setObjectName(QStringLiteral("lblBosYillikDegerler"));
  lblBosYillik_->setWordWrap(true);
  lblBosYillik_->hide();
  // Beside it, the confirmation of coefficients carried unchanged into a new half-year.
  cmdKatsayiOnayla_ = new QPushButton(QStringLiteral("Katsayıları Onayla"), this);
  cmdKatsayiOnayla_->setObjectName(QStringLiteral("cmdKatsayilariOnayla"));
  cmdKatsayiOnayla_->hide();
  auto* notSatiri = new QHBoxLayout;
  notSatiri->addWidget(lblBosYillik_, 1);
  notSatiri->addWidget(cmdKatsayiOnayla_, 0, Qt::AlignTop);
  ana->addLayout(notSatiri);
  connect(cmdKatsayiOnayla_, &QPushButton::clicked, this, &Form_Sabit::katsayilariOnayla);

  // Bottom row.
  auto* alt = new QHBoxLayout;
  cmdVarsayilanlariAktar = new QPushButton(QStringLiteral("Varsayılanları Yükle"), this);
  cmdVarsayilanlariAktar->setObjectName(QStringLiteral("cmdVarsayilanlariAktar"));
  cmdIptal = new QPushButton(QStringLiteral("&Sabit Bilgileri İptal Et"), this);
  cmdIptal->setObjectName(QStringLiteral("cmdIptal"));
  cmdCikis_ = new QPushButton(QStringLiteral("Çı&kış (ESC)"), this);
  cmdCikis_->setObjectName(QStringLiteral("Command1"));
  cmdKayit_ = new QPushButton(QStringLiteral("Ka&yıt (F2)"), this);
  cmdKayit_->setObjectName(QStringLiteral("Command2"));
  cmdKayit_->setEnabled(false);
  alt->addWidget(cmdVarsayilanlariAktar);
  alt->addStretch(1);
  alt->addWidget(cmdIptal);
  alt->addWidget(cmdCikis_);
  alt->addWidget(cmdKayit_);
  ana->addLayout(alt);
  connect(cmdVarsayilanlariAktar, &QPushButton::clicked, this, &Form_Sabit::VarsayilanlariAktar);
  connect(cmdIptal, &QPushButton::clicked, this, &Form_Sabit::SabitBilgileriIptalEt);
  connect(cmdCikis_, &QPushButton::clicked, this, &Form_Sabit::Cikis);
  connect(cmdKayit_, &QPushButton::clicked, this, [this] {
    // Nothing is saved while the button is disabled, whichever way this handler is reached.
    if (!cmdKayit_->isEnabled()) return;
    KAYITET();
  });

  // Edits of the grids mark the screen changed; the grids that store each edit at once never do.
  izgaralar_ = {SpGelirVergisi,      SpLojmanTazminati, vaEmekliTazminatOran,      Sp_Ozel_Kesintiler,
                Sp_Diger_Kesintiler, vspSozlesmeliYil,  SPR_SENDIKA_YARDIM_AYLARI, Sp_Kefalet};
  // The list serves more than these signals: Spreads_Clean empties its members, and ayiOku and
  // KAYITET reset their changed flags through it. A further grid that is saved with the screen has
  // to be entered here for all of that.
  for (SabitIzgara::SabitIzgarasi* iz : izgaralar_)
    connect(iz, &SabitIzgara::SabitIzgarasi::changed, this, &Form_Sabit::DegisiklikVar);
  connect(onay_, &SabitIzgara::OnayBaslikPaneli::changed, this, &Form_Sabit::DegisiklikVar);
  // The heading and approval boxes only select their text on entry.
  for (int i = 0; i < SabitIzgara::kOnayKutuSayisi; ++i) davranis_->setFocusColour(onay_->onayKutusu(i), false);
  for (int k = 0; k < SabitIzgara::kBaslikSatirSayisi; ++k) davranis_->setFocusColour(onay_->baslikKutusu(k), false);
}

// A sub-panel: a small window of the form beside the button that opens it, hidden until then.
QFrame* Form_Sabit::katmanPaneli(const QString& baslik, bool kapatilir) {
  auto* f = new QFrame(this);
  f->setObjectName(baslik);
  auto* d = new QVBoxLayout(f);
  auto* kapat = new QPushButton(QStringLiteral("Kapat"), f);
  kapat->setObjectName(QStringLiteral("cmdKapat"));
  // The close button is the first item of the layout. Callers insert their content at the top or
  // before the last item, so that it stays below everything else.
  d->addWidget(kapat, 0, Qt::AlignRight);
  connect(kapat, &QPushButton::clicked, f, &QFrame::hide);
  // With `kapatilir` false the panel is to be left by its own buttons, as the two copy panels are,
  // because leaving them has to re-enable the form's buttons.
  mvx::ui::makePanel(f, baslik, kapatilir);
  f->hide();
  return f;
}

void Form_Sabit::katmaniGoster(QFrame* panel, const QWidget* dugme) { mvx::ui::showPanel(panel, dugme); }

// Makes the input for one entry of the field table and enters it in alanlar_ under its control
// name, through which the rest of the form reaches it. A second call for the same name would
// replace the entry and leave the first widget on the screen unread, which is why
// alanlariYerlestir skips parts it has already placed.
QWidget* Form_Sabit::alanKontrolu(const SabitEkran::Alan& alan) {
  const QString ad = QString::fromUtf8(alan.kontrol);
  QWidget* w = nullptr;
  switch (alan.kip) {
    case Kip::T: {
      auto* e = new QLineEdit;
      if (alan.uzunluk > 0) e->setMaxLength(alan.uzunluk);
      // A text box that holds a figure (a rate, a limit) stands with the other figures.
      const Sabitler::SabitAlani* sutun = alan.sutun ? Sabitler::SabitAlaniBul(QString::fromUtf8(alan.sutun)) : nullptr;
      // The column's type in the record decides, not the kind of the box: a text box bound to a
      // column that is neither text nor yes/no is aligned like the number boxes. A field without
      // column keeps the plain look.
      if (sutun && sutun->kind() != Sabitler::AlanTuru::Text && sutun->kind() != Sabitler::AlanTuru::Bool) {
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mvx::ui::selectAllOnClick(e);
      }
      w = e;
      break;
    }
    case Kip::N:
    case Kip::D: {
      auto* e = new SabitEkran::RakamKutusu(alan.kip == Kip::N ? SabitEkran::RakamKutusu::Tur::Sayi
                                                               : SabitEkran::RakamKutusu::Tur::Ondalik);
      if (alan.uzunluk > 0) e->setMaxLength(alan.uzunluk);
      if (ad == QLatin1String("w_yabancidil_gostergesi4")) e->setEnterDusur(true);
      w = e;
      break;
    }
    case Kip::M: {
      auto* e = new mvx::ui::NumberEdit;
      e->setDecimals(alan.ondalik);
      e->setRange(0, alan.ondalik == 0 ? 999999999.0 : 999999999999.99);
      w = e;
      break;
    }
    case Kip::C:
      // A tick box carries its caption itself, so alanlariYerlestir gives it the full row and no
      // label.
      w = new QCheckBox(QString::fromUtf8(alan.baslik));
      break;
    case Kip::L:
      // The list is also kept in a member that loading and saving use directly. The field table
      // must therefore hold one entry of this kind; a second would take the member over.
      w = CMB_CSGB_IsKolu = new QComboBox;
      // The tooltip follows the selection, so an entry too long for the box can still be read
      // whole.
      connect(CMB_CSGB_IsKolu, &QComboBox::currentTextChanged, CMB_CSGB_IsKolu, &QComboBox::setToolTip);
      break;
  }
  w->setObjectName(ad);
  alanlar_.insert(ad, w);
  davranis_->trackChanges(w);  // edits made while loading or saving are no changes
  return w;
}

// Lays the fields of one frame out in a grid: caption, field (and a second field on the same row
// for the state/person pairs of the premium rates, whose second field has no caption).
void Form_Sabit::alanlariYerlestir(const QString& panel, QGridLayout* duzen) {
  // Starting at rowCount() puts the fields below whatever the grid already holds, such as the two
  // column headings of the SGK rates.
  int satir = duzen->rowCount();
  for (const SabitEkran::Alan& a : SabitEkran::Alanlar()) {
    if (QString::fromUtf8(a.panel) != panel) continue;
    const QString ad = QString::fromUtf8(a.kontrol);
    if (a.kip == Kip::C) {
      duzen->addWidget(alanKontrolu(a), satir++, 0, 1, 3);
      continue;
    }
    // The seven parts of the workplace number stand on one row.
    if (ad == QLatin1String("TxtMKodu")) {
      auto* satirKutusu = new QHBoxLayout;
      for (const SicilParcasi& p : kSicilParcalari) {
        // The parts are taken in the order of kSicilParcalari, not of the field table. Each name
        // has to exist there, because the result is used without a test.
        const SabitEkran::Alan* parca = SabitEkran::AlanBul(QString::fromUtf8(p.kontrol));
        QWidget* w = alanKontrolu(*parca);
        // The event filter shows the part's hint when the box gets the focus and removes it when
        // the focus leaves.
        w->installEventFilter(this);
        w->setToolTip(QString::fromUtf8(p.ipucu));
        // Each part as wide as its digits, the longer parts taking the room that is left.
        mvx::ui::fitWidthToCharacters(qobject_cast<QLineEdit*>(w));
        satirKutusu->addWidget(w, parca->uzunluk);
      }
      duzen->addWidget(new QLabel(QString::fromUtf8(a.baslik)), satir, 0);
      duzen->addLayout(satirKutusu, satir, 1, 1, 2);
      // The hint of the focused part has a line of its own under the boxes, as large as its
      // longest text, so no box moves while the officer types.
      lblSgkIpucu_ = new QLabel;
      lblSgkIpucu_->setObjectName(QStringLiteral("lblSgkIpucu"));
      QStringList ipuclari;
      for (const SicilParcasi& p : kSicilParcalari) ipuclari << QString::fromUtf8(p.ipucu);
      mvx::ui::reserveRoomForTexts(lblSgkIpucu_, ipuclari);
      duzen->addWidget(lblSgkIpucu_, ++satir, 1, 1, 2);
      ++satir;
      continue;
    }
    // Recognises the other parts of the workplace number by a name starting with "Txt" and by
    // having no column of their own. The comparison heeds letter case, so names starting with
    // "txt" are not caught. A new field that fits both conditions would be left out of the screen
    // here.
    if (ad.startsWith(QLatin1String("Txt")) && SabitEkran::AlanBul(ad)->sutun == nullptr &&
        ad != QLatin1String("TxtMKodu"))
      continue;  // placed with TxtMKodu
    const QString baslik = QString::fromUtf8(a.baslik);
    QWidget* w = alanKontrolu(a);
    // The second field of a pair. If the first one was placed on row 3, column 1, `satir` is
    // already 4, so this one goes to row 3, column 2, and the counter stays where it is.
    if (baslik.isEmpty() && satir > 0) {
      duzen->addWidget(w, satir - 1, 2);
      continue;
    }
    auto* etiket = new QLabel(baslik);
    etiket->setBuddy(w);
    // These two labels are remembered because the constructor words them differently for years
    // before 2022.
    if (ad == QLatin1String("txtAsgariUcret")) lblAsgariUcret_ = etiket;
    if (ad == QLatin1String("Maskbrut")) lblNetAsgari_ = etiket;
    duzen->addWidget(etiket, satir, 0);
    duzen->addWidget(w, satir, 1);
    ++satir;
  }
}

// Adds a grid under the fields of the frame of that caption on the tab page.
void Form_Sabit::panelEkle(QWidget* sayfa, const QString& panel, QWidget* izgara) {
  // Frames are found by their title. Without a match the grid gets no place in any frame, so the
  // caption passed has to be one that panelleriKur was given for this page.
  for (QGroupBox* kutu : sayfa->findChildren<QGroupBox*>())
    if (kutu->title() == panel) {
      // The cast holds because panelleriKur gives each frame a QGridLayout. The grid takes a new
      // last row across the three columns the fields use.
      auto* g = static_cast<QGridLayout*>(kutu->layout());
      g->addWidget(izgara, g->rowCount(), 0, 1, 3);
      return;
    }
}

// Lays frames out in columns on row `satir` of the tab's grid, each column's frames one under the
// other; returns the columns (a stretch ends each, so more can be inserted before it).
QList<QVBoxLayout*> Form_Sabit::panelleriKur(QWidget* sayfa, QGridLayout* duzen, int satir,
                                             const QList<QStringList>& sutunlar) {
  QList<QVBoxLayout*> sonuc;
  for (int c = 0; c < sutunlar.size(); ++c) {
    auto* sutun = new QVBoxLayout;
    for (const QString& p : sutunlar[c]) {
      auto* kutu = new QGroupBox(p, sayfa);
      auto* g = new QGridLayout(kutu);
      alanlariYerlestir(p, g);
      sutun->addWidget(kutu);
    }
    sutun->addStretch(1);
    duzen->addLayout(sutun, satir, c);
    // Equal stretch makes the columns share the width evenly, whatever their frames contain.
    duzen->setColumnStretch(c, 1);
    sonuc << sutun;
  }
  return sonuc;
}

// Callers use the result without a test, so the frame must have been created by panelleriKur
// before and the caption must match letter for letter.
QGroupBox* Form_Sabit::cerceve(QWidget* sayfa, const QString& panel) const {
  for (QGroupBox* kutu : sayfa->findChildren<QGroupBox*>())
    if (kutu->title() == panel) return kutu;
  return nullptr;
}

QPushButton* Form_Sabit::ekranDugmesi(const QString& baslik, const QString& formAdi, QWidget* sahip) {
  auto* d = new QPushButton(baslik, sahip);
  d->setObjectName(QStringLiteral("cmd_") + formAdi);
  d->setEnabled(Ekranlar::Kayitli(formAdi));  // a screen of a subsystem not in this program
  connect(d, &QPushButton::clicked, this, [this, formAdi] {
    // Registration is asked again at the press, since the button's state was set when the form was
    // built.
    if (!Ekranlar::Kayitli(formAdi)) return;
    // The opened screen gets the rights of this one, so a user who may not write here is not given
    // the right there.
    EkranIstegi istek{formAdi, {}, haklar_, this};
    if (formAdi == QLatin1String("frmTerfiParametreleri")) {
      // Owner and options are set before Ekranlar::Uret is called, because the screen is built
      // from the request.
      istek.sahip = nullptr;  // opened without owner, first-month box hidden
      istek.ozellikler.insert(QStringLiteral("IlkAyGizli"), true);
    }
    QWidget* ekran = Ekranlar::Uret(istek);
    // Two kinds of ownership: a dialog runs modally and is deleted as soon as it returns, while
    // any other screen stays open beside this one, is entered among the open screens and deletes
    // itself on closing.
    if (auto* dlg = qobject_cast<QDialog*>(ekran)) {
      mvx::ui::execModal(*dlg);
      delete dlg;
    } else if (ekran) {
      ekran->setAttribute(Qt::WA_DeleteOnClose);
      Kabuk::AcikEkranEkle(ekran, formAdi, istek.ozellikler, istek.haklar, istek.sahip);  // follows the period
      ekran->show();
    }
  });
  return d;
}

QGroupBox* Form_Sabit::hesapParametreleriKur(QWidget* sekme) {
  auto* kutu = new QGroupBox(QStringLiteral("Hesap Parametreleri"), sekme);
  auto* g = new QGridLayout(kutu);
  const std::pair<const char*, const char*> satirlar[] = {
      {" Nakit Fişi", "Frm_Nakit_Bilgileri"}, {" Maaş", "Frm_Hesaplama_Prmtr"}, {" Terfi", "frmTerfiParametreleri"}};
  int s = 0;
  for (const auto& [baslik, form] : satirlar) {
    g->addWidget(new QLabel(QString::fromUtf8(baslik)), s, 0);
    g->addWidget(ekranDugmesi(QStringLiteral("..."), QString::fromUtf8(form), kutu), s, 1);
    ++s;
  }
  g->setColumnStretch(0, 1);
  return kutu;
}

void Form_Sabit::sekmeKur(int sekme, QWidget* sayfa) {
  // The frames of each tab in columns (a column's frames one under the other), so that a tab
  // shows whole on an office screen; the fields keep their order within each frame.
  const auto p = [](const char* ad) { return QString::fromUtf8(ad); };
  // The case numbers follow the order of `sekmeler` in olustur. VarsayilanlariAktar switches on
  // the same numbers and the hidden default button selects tab 1, so a tab cannot be moved without
  // changing those as well.
  switch (sekme) {
    case 0: {
      auto* duzen = new QGridLayout(sayfa);
      auto* ust = new QGridLayout;
      alanlariYerlestir(QString(), ust);  // name, code and the two ticks
      duzen->addLayout(ust, 0, 0, 1, 3);
      const QList<QVBoxLayout*> sutunlar =
          panelleriKur(sayfa, duzen, 1,
                       {{p("Mutemet Bilgileri"), p("Adres Bilgileri")},
                        {p("Tahakkuk Amiri Bilgileri"), p("Telefon Bilgileri")},
                        {p("İta Amiri Bilgileri")}});
      duzen->setRowStretch(1, 1);
      QGroupBox* mutemet = cerceve(sayfa, p("Mutemet Bilgileri"));
      auto* g = static_cast<QGridLayout*>(mutemet->layout());
      auto* sec = new QPushButton(QStringLiteral("Mutemet Seç"), mutemet);
      sec->setObjectName(QStringLiteral("cmdMutemetSec"));
      // Without a registered person selector the button stays disabled; number and names can still
      // be typed.
      sec->setEnabled(Secimler::PersonelSeciciVar());
      g->addWidget(sec, g->rowCount(), 1, Qt::AlignRight);
      connect(sec, &QPushButton::clicked, this, [this] {
        Komut::Calistir(QStringLiteral("Form_Sabit:cmdMutemetSec_Click"), [this] {
          const std::optional<long> secilen = Secimler::PersonelSec({QStringLiteral("*")}, this);
          // A cancelled selection and the number 0 leave the fields as they are.
          if (!secilen || *secilen == 0) return;
          const long no = *secilen;
          metinYaz(QStringLiteral("txtMutemetPersonelNo"), QString::number(no));
          // The person is looked up in the active month. If nobody is found there, the number is
          // still entered, while name, surname and title keep what they showed.
          if (const auto p = Katsayi::PersonelBul(durum().BordroDb, no, durum().AktifAy)) {
            metinYaz(QStringLiteral("W_Mutemet_Adi"), p->ad);
            metinYaz(QStringLiteral("w_mutemet_soyadi"), p->soyad);
            metinYaz(QStringLiteral("w_mutemet_Unvani"), p->gorev);
          }
        }, Komut::HataDavranisi::Uyari, this);
      });
      // The third column: the calculation parameters and the bank under the paying authority.
      QVBoxLayout* ucuncu = sutunlar[2];
      // Inserting before the last item keeps the stretch at the end of the column, so the frames
      // stay at the top.
      ucuncu->insertWidget(ucuncu->count() - 1, hesapParametreleriKur(sayfa));
      ucuncu->insertWidget(ucuncu->count() - 1, ekranDugmesi(QStringLiteral("Kurumun Çalıştığı Banka"),
                                                             QStringLiteral("frmKurumBankalari"), sayfa));
      // The filter notices when the focus leaves the institution's name, which is when
      // kurumAdiDegisti_ is worked out.
      if (auto* okulAdi = alanlar_.value(QStringLiteral("W_OKUL_ADI"))) okulAdi->installEventFilter(this);
      break;
    }
    case 1: {
      auto* duzen = new QGridLayout(sayfa);
      const QList<QVBoxLayout*> sutunlar =
          panelleriKur(sayfa, duzen, 0,
                       {{p("Temel Değerler"), p("Aile Yardımı")},
                        {p("Kesinti Oranları"), p("Vergi Matrahı İstisnaları"), p("SSK Matrahı İstisnası")},
                        {p("Sendika Yardımı")}});
      SPR_SENDIKA_YARDIM_AYLARI = new SabitIzgara::SendikaAylariIzgarasi(haklar_, sayfa);
      panelEkle(sayfa, QStringLiteral("Sendika Yardımı"), SPR_SENDIKA_YARDIM_AYLARI);
      SpGelirVergisi = new SabitIzgara::GelirVergisiIzgarasi(haklar_, sayfa);
      auto* vergi = new QGroupBox(QStringLiteral("Gelir Vergisi Dilimleri"), sayfa);
      (new QVBoxLayout(vergi))->addWidget(SpGelirVergisi);
      sutunlar[2]->insertWidget(sutunlar[2]->count() - 1, vergi);
      // The two buttons under the frames whose values their panels continue.
      auto* emekli = new QPushButton(QString::fromUtf8(SabitEkran::kPanelEmekli), sayfa);
      emekli->setObjectName(QStringLiteral("cmdEmekliKesintiOranlari"));
      auto* diger = new QPushButton(QStringLiteral("Diğer Katsayılar"), sayfa);
      diger->setObjectName(QStringLiteral("cmdDigerKatsayilar"));
      auto* dugmeler = new QHBoxLayout;
      dugmeler->addWidget(emekli);
      dugmeler->addWidget(diger);
      sutunlar[1]->insertLayout(sutunlar[1]->count() - 1, dugmeler);
      // The button is captured along with the form so that the panel can open beside it.
      connect(emekli, &QPushButton::clicked, this, [this, emekli] { katmaniGoster(fraEmekli_, emekli); });
      connect(diger, &QPushButton::clicked, this, [this, diger] { katmaniGoster(fraDiger_, diger); });
      break;
    }
    case 2: {
      auto* d = new QVBoxLayout(sayfa);
      gosterge_ = new SabitIzgara::GostergeTablosuPaneli(haklar_, sayfa);
      d->addWidget(gosterge_);
      break;
    }
    case 3: {
      auto* d = new QVBoxLayout(sayfa);
      tazminat_ = new SabitIzgara::UnvanTazminatPaneli(haklar_, sayfa);
      d->addWidget(tazminat_);
      connect(tazminat_, &SabitIzgara::UnvanTazminatPaneli::varsayilanIstendi, this, [this] {
        if (!yazmaHakkiVar()) return;
        // The month is read again afterwards because the dialog may have changed stored values.
        // The reading replaces everything on the screen, not just this tab.
        SabitTanimlar::GorevVarsayilanGoster(this, haklar_.yazma);
        SabitBilgileriOku(ay_);
      });
      break;
    }
    case 4: {
      auto* duzen = new QGridLayout(sayfa);
      panelleriKur(sayfa, duzen, 0,
                   {{p("SGK Bilgileri"), p("SSK Saat Sınırı")}, {p("Bir Günlük SSK Sınırları"), p("Adliye Bilgileri")}});
      // Each button stands in the frame whose panel it opens.
      auto* oranlar = new QPushButton(QStringLiteral("SGK ORANLARI"), sayfa);
      oranlar->setObjectName(QStringLiteral("cmdSgkOranlari"));
      QGroupBox* sgk = cerceve(sayfa, p("SGK Bilgileri"));
      auto* sgkDuzeni = static_cast<QGridLayout*>(sgk->layout());
      sgkDuzeni->addWidget(oranlar, sgkDuzeni->rowCount(), 1, Qt::AlignLeft);
      // The long switch of the calculation method on a row of its own, the full width.
      auto* yontem = new QGroupBox(p("SGK Kurumu Hesaplama Yöntemi"), sayfa);
      auto* yontemDuzeni = new QGridLayout(yontem);
      alanlariYerlestir(p("SGK Kurumu Hesaplama Yöntemi"), yontemDuzeni);
      auto* aciklama = new QPushButton(QStringLiteral("ÖNEMLİ AÇIKLAMA"), sayfa);
      aciklama->setObjectName(QStringLiteral("cmdOnemliAciklama"));
      // The explanation button goes on a new row below the switch that alanlariYerlestir has just
      // placed.
      yontemDuzeni->addWidget(aciklama, yontemDuzeni->rowCount(), 0, Qt::AlignLeft);
      duzen->addWidget(yontem, 1, 0, 1, 2);
      connect(oranlar, &QPushButton::clicked, this, [this, oranlar] { katmaniGoster(fraSgkOranlari_, oranlar); });
      connect(aciklama, &QPushButton::clicked, this, [this, aciklama] { katmaniGoster(fraAciklama_, aciklama); });
      Sp_Ozel_Kesintiler = new SabitIzgara::OzelKesintiIzgarasi(haklar_, sayfa);
      Sp_Diger_Kesintiler = new SabitIzgara::DigerKesintiIzgarasi(haklar_, sayfa);
      auto* ozel = new QGroupBox(QStringLiteral("Özel Kesintiler"), sayfa);
      (new QVBoxLayout(ozel))->addWidget(Sp_Ozel_Kesintiler);
      auto* digerK = new QGroupBox(QStringLiteral("Diğer Kesintiler"), sayfa);
      (new QVBoxLayout(digerK))->addWidget(Sp_Diger_Kesintiler);
      duzen->addWidget(ozel, 2, 0);
      duzen->addWidget(digerK, 2, 1);
      duzen->setRowStretch(1, 0);
      // The row with the two deduction grids takes the spare height; the frames above keep the
      // height they need.
      duzen->setRowStretch(2, 1);
      break;
    }
    case 5: {
      auto* duzen = new QGridLayout(sayfa);
      const QList<QVBoxLayout*> sutunlar =
          panelleriKur(sayfa, duzen, 0,
                       {{p("657-4/B Maddesine Uyan Pers."), p("Kısmi Zamanlı Geçici Öğretici"), p("İlaç Bilgileri")},
                        {p("Sözleşmeli Personel (Geçici)"), p("Yabancı Dil Göstergeleri")},
                        {p("Sözleşmeli Personel (Sağlık Bakanlığı)"), p("Sakatlık İndirim Katları")}});
      vspSozlesmeliYil = new SabitIzgara::SozlesmeYilIzgarasi(haklar_, sayfa);
      panelEkle(sayfa, QStringLiteral("Sözleşmeli Personel (Sağlık Bakanlığı)"), vspSozlesmeliYil);
      sutunlar[2]->insertWidget(
          sutunlar[2]->count() - 1,
          ekranDugmesi(QStringLiteral("EKDERS BİLGİLERİ"), QStringLiteral("frmEkDersParametreleri"), sayfa));
      if (auto* chk = qobject_cast<QCheckBox*>(alanlar_.value(QStringLiteral("chkGorevTutar657"))))
        connect(chk, &QCheckBox::clicked, this, [this](bool isaretli) {
          // The duty screen opens for a tick set by the user. `clicked` is not emitted by
          // setChecked(), so loading a month that has the tick opens nothing, and neither does
          // removing the tick.
          if (!isaretli || henuzEtkinlesmedi_ || mesgul_) return;
          frmGorevTanimlariSaglikPersoneli ekran(haklar_, this);
          mvx::ui::execModal(ekran);
        });
      // textEdited comes from typing and not from setText(), so filling the field during a load
      // does not work out an hourly wage.
      if (auto* tutar = qobject_cast<QLineEdit*>(alanlar_.value(QStringLiteral("txtKismiZamanliTutari"))))
        connect(tutar, &QLineEdit::textEdited, this, &Form_Sabit::kismiZamanliUcretHesapla);
      break;
    }
    case 6: {
      auto* d = new QVBoxLayout(sayfa);
      onay_ = new SabitIzgara::OnayBaslikPaneli(haklar_, sayfa);
      // The panel calls this whenever it needs the names, and they are read from the boxes at that
      // moment. Headings made from them thus follow what has been typed, even before a save.
      onay_->setKaynak([this] {
        SabitIzgara::OnayKaynagi k;
        k.yetkililer = {metin(QStringLiteral("W_Mutemet_Adi")),   metin(QStringLiteral("w_mutemet_soyadi")),
                        metin(QStringLiteral("w_mutemet_Unvani")), metin(QStringLiteral("w_tahakkuk_adi")),
                        metin(QStringLiteral("w_tahakkuk_soyadi")), metin(QStringLiteral("w_tahakkuk_unvani")),
                        metin(QStringLiteral("w_ita_adi")),        metin(QStringLiteral("w_ita_unvani"))};
        k.kurumIli = metin(QStringLiteral("w_kurum_ili_adi"));
        k.kurumAdi = metin(QStringLiteral("W_OKUL_ADI"));
        return k;
      });
      d->addWidget(onay_);
      break;
    }
    default:
      break;
  }
}

void Form_Sabit::alanKurallariniBagla() {
  // The zeroing coefficients never hold a value below 1.
  for (const char* ad : {"w_sifirlama_katsayisi", "mskDamgaVerSifirlamaKatsayisi", "w_sifirlama_katsayisi_Liste"})
    if (auto* e = qobject_cast<QLineEdit*>(alanlar_.value(QString::fromUtf8(ad))))
      connect(e, &QLineEdit::textChanged, e, [e](const QString& t) {
        // Empty text is let through so that the box can be cleared and typed anew, while a 0 turns
        // into 1 at once. The setText() call raises the signal a second time, but 1 is not below
        // 1, so it ends there.
        if (!t.trimmed().isEmpty() && MGenel::NullToCurrency(t) < Para(1)) e->setText(QStringLiteral("1"));
      });
  // Fields without focus behaviour.
  for (const char* ad : {"TXT_ENGELLI_COCUK_YARDIM_ORANI", "Maskbrut", "Maskaile", "Maskcocuk", "MaskIstisnacocuk",
                         "MaskaileV", "MaskcocukV", "MaskIstisnacocukV"})
    if (QWidget* w = alanlar_.value(QString::fromUtf8(ad))) {
      // Colour and text selection on entry are switched off one by one; change tracking, set up in
      // alanKontrolu, still applies to these fields.
      davranis_->setFocusColour(w, false);
      davranis_->setSelectAllOnEntry(w, false);
    }
  if (QWidget* w = alanlar_.value(QStringLiteral("w_sifirlama_katsayisi_Liste"))) davranis_->setFocusColour(w, false);
}

void Form_Sabit::aciklamaPaneliKur() {
  fraAciklama_ = katmanPaneli(QStringLiteral("SGK Kurumu Hesaplama Yöntemi Açıklaması"));
  fraAciklama_->setMinimumWidth(720);  // its texts wrap into lines of a readable length
  auto* d = static_cast<QVBoxLayout*>(fraAciklama_->layout());
  int i = 0;
  for (const char* m : kAciklamaMetinleri) {
    auto* l = new QLabel(QString::fromUtf8(m), fraAciklama_);
    l->setWordWrap(true);
    // Counting up from 0 keeps the texts in the order of the table and pushes the close button
    // below them.
    d->insertWidget(i++, l);
  }
}

void Form_Sabit::menuKur(QMenuBar* menu) {
  QMenu* ayMenusu = menu->addMenu(QStringLiteral("Ay Değiştir"));
  ayMenusu->setObjectName(QStringLiteral("Mnu_Ay"));
  for (int ay = 1; ay <= kAySayisi; ++ay) {
    QAction* a = ayMenusu->addAction(SabitEkran::AyBasligi(ay));
    a->setObjectName(QStringLiteral("Mnu_Ay_%1").arg(ay));
    a->setCheckable(true);
    // Pressing a checkable item flips its mark by itself. AyDegistir puts the marks right
    // afterwards through ayMenusunuIsaretle, also when the change was refused.
    connect(a, &QAction::triggered, this, [this, ay] { AyDegistir(ay); });
    mnuAy_[size_t(ay - 1)] = a;
  }
  QMenu* aktarma = menu->addMenu(QStringLiteral("Sabit Bilgi Aktarma"));
  aktarma->setObjectName(QStringLiteral("Mnu_Aktarma"));
  QAction* aylara = aktarma->addAction(QStringLiteral("Diğer Aylara"));
  aylara->setObjectName(QStringLiteral("Mnu_DigerAylara"));
  QAction* kurumlara = aktarma->addAction(QStringLiteral("Diğer Kurumlara"));
  kurumlara->setObjectName(QStringLiteral("Mnu_DigerKurumlara"));
  connect(aylara, &QAction::triggered, this, &Form_Sabit::DigerAylaraAc);
  connect(kurumlara, &QAction::triggered, this, &Form_Sabit::DigerKurumlaraAc);
}

void Form_Sabit::aylarPaneliKur() {
  // Closed by its own buttons only: İPTAL gives the form's buttons back.
  fraAylar_ = katmanPaneli(QStringLiteral("Hangi Aylar"), false);
  fraAylar_->findChild<QPushButton*>(QStringLiteral("cmdKapat"))->hide();
  auto* d = static_cast<QVBoxLayout*>(fraAylar_->layout());
  auto* kutular = new QGridLayout;
  for (int i = 0; i < kAySayisi; ++i) {
    aySecimleri_[size_t(i)] = new QCheckBox(SabitEkran::AyBasligi(i + 1), fraAylar_);
    aySecimleri_[size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    // The calendar months fill columns 0 and 1 with six rows each, the other ten columns 2 and 3
    // with five rows each. Month 8 (i = 7) stands at row 1, column 1; month 18 (i = 17) at row 0,
    // column 3.
    kutular->addWidget(aySecimleri_[size_t(i)], i < 12 ? i % 6 : (i - 12) % 5, i < 12 ? i / 6 : 2 + (i - 12) / 5);
  }
  d->insertLayout(0, kutular);
  chkButunAylar_ = new QCheckBox(QStringLiteral("Bütün Aylara Aktar"), fraAylar_);
  chkButunAylar_->setObjectName(QStringLiteral("chkButunAylar"));
  d->insertWidget(1, chkButunAylar_);
  connect(chkButunAylar_, &QCheckBox::clicked, this, [this](bool isaretli) {
    // The box covers the 12 calendar months; the later ones have to be ticked singly. The box of
    // the shown month is disabled by DigerAylaraAc and so keeps its empty state. Removing the tick
    // clears the same boxes again.
    for (int i = 0; i < 12; ++i)
      if (aySecimleri_[size_t(i)]->isEnabled()) aySecimleri_[size_t(i)]->setChecked(isaretli);
  });
  prgAylar_ = new QProgressBar(fraAylar_);
  prgAylar_->setObjectName(QStringLiteral("prgAylar"));
  d->insertWidget(2, prgAylar_);
  auto* dugmeler = new QHBoxLayout;
  auto* aktar = new QPushButton(QStringLiteral("&AKTAR"), fraAylar_);
  aktar->setObjectName(QStringLiteral("cmdAylarAktar"));
  auto* iptal = new QPushButton(QStringLiteral("İ&PTAL"), fraAylar_);
  iptal->setObjectName(QStringLiteral("cmdAylarIptal"));
  dugmeler->addWidget(aktar);
  dugmeler->addWidget(iptal);
  d->insertLayout(3, dugmeler);
  connect(aktar, &QPushButton::clicked, this, &Form_Sabit::AylaraAktar);
  connect(iptal, &QPushButton::clicked, this, [this] {
    fraAylar_->hide();
    ButonAktif();
  });
}

void Form_Sabit::kurumlarPaneliKur() {
  fraKurumlar_ = katmanPaneli(QStringLiteral("Diğer Kurumlara Bilgi Aktarma"), false);
  // The common close button would hide the panel and nothing more, leaving the form's buttons
  // disabled by ButonPasif. The panel's own exit, connected below, calls ButonAktif as well.
  fraKurumlar_->findChild<QPushButton*>(QStringLiteral("cmdKapat"))->hide();
  // The panel is a shared one; the settings give its parts the object names they have on this
  // screen.
  SabitIzgara::KurumAktarmaAyarlari ayarlar;
  ayarlar.adlar.ayEtiketi = QStringLiteral("lblKurumAy");
  ayarlar.adlar.tumAylar = QStringLiteral("chkTumAylar");
  ayarlar.adlar.ilerleme = QStringLiteral("prgKurumlar");
  ayarlar.adlar.tumuIsaretli = QStringLiteral("cmdTumuIsaretli");
  ayarlar.adlar.tumuIsaretsiz = QStringLiteral("cmdTumuIsaretsiz");
  ayarlar.adlar.aktar = QStringLiteral("cmdKurumAktar");
  ayarlar.adlar.cikis = QStringLiteral("cmdKurumCikis");
  ayarlar.satir = SabitIzgara::KurumSatiri::Sirali;
  kurumlar_ = new SabitIzgara::KurumAktarmaPaneli(ayarlar, fraKurumlar_);
  kurumlar_->izgara()->setAutoHeaderHighlight(true);
  kurumlar_->izgara()->setMinimumHeight(300);  // as wide as its columns (GridView::minimumSizeHint)
  static_cast<QVBoxLayout*>(fraKurumlar_->layout())->insertWidget(0, kurumlar_, 1);
  connect(kurumlar_, &SabitIzgara::KurumAktarmaPaneli::aktarIstendi, this, &Form_Sabit::KurumlaraAktar);
  connect(kurumlar_, &SabitIzgara::KurumAktarmaPaneli::cikisIstendi, this, [this] {
    fraKurumlar_->hide();
    ButonAktif();
  });
}

// ---- small procedures --------------------------------------------------------------------------

QString Form_Sabit::metin(const QString& kontrol) const {
  QWidget* w = alanlar_.value(kontrol);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  if (auto* l = qobject_cast<QComboBox*>(w)) return l->currentText();
  return {};
}

void Form_Sabit::metinYaz(const QString& kontrol, const QString& deger) {
  QWidget* w = alanlar_.value(kontrol);
  // The amount box has to be tested before QLineEdit, since it is one too and would otherwise
  // receive plain text. Text that is empty or no number clears it, so that the previous month's
  // amount does not stay.
  if (auto* e = qobject_cast<mvx::ui::NumberEdit*>(w)) {
    const auto d = mvx::common::degerSayi(deger);
    if (deger.isEmpty() || !d)
      e->clearValue();
    else
      e->setValue(*d);
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(deger);
  } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
    // Any text but "1" removes the tick. Lists have no branch here; their callers set the index
    // themselves.
    c->setChecked(deger == QLatin1String("1"));
  }
}

void Form_Sabit::baslikYaz() { setWindowTitle(genelmodule::FormCaption(kBaslik, durum().AktifAy)); }

void Form_Sabit::ayMenusunuIsaretle(int ay) {
  // Marks one month and clears the rest. setChecked() does not emit triggered(), so no month
  // change starts from here.
  for (int i = 0; i < kAySayisi; ++i) mnuAy_[size_t(i)]->setChecked(i + 1 == ay);
}

bool Form_Sabit::degisti() const { return davranis_->isChanged(); }

void Form_Sabit::DegisiklikVar() {
  // Signals raised while a month is filled or saved are ignored through mesgul_; otherwise a
  // freshly loaded month would already count as changed.
  if (mesgul_ || davranis_->isChanged()) return;
  davranis_->markChanged();
}

void Form_Sabit::KayitPasif() {
  davranis_->setChanged(false);
  cmdKayit_->setEnabled(false);
}

void Form_Sabit::ButonAktif() {
  cmdCikis_->setEnabled(true);
  // The save button comes back only if there are changes, whereas exit and delete are enabled in
  // any case.
  cmdKayit_->setEnabled(davranis_->isChanged());
  cmdIptal->setEnabled(true);
}

void Form_Sabit::ButonPasif() {
  cmdCikis_->setEnabled(false);
  cmdIptal->setEnabled(false);
  KayitPasif();
}

// Asked at the start of the actions that write. It shows the refusal itself, so a caller that gets
// false just returns.
bool Form_Sabit::yazmaHakkiVar() {
  if (haklar_.yazma) return true;
  mvx::ui::showMessage({mvx::ui::kWriteRefusalText, kYetkiBasligi, Icon::Warning, Buttons::Ok, Answer::Ok}, this);
  return false;
}

void Form_Sabit::Temizle() {
  static const QStringList birak{QStringLiteral("W_OKUL_ADI"), QStringLiteral("w_sifirlama_katsayisi_Liste")};
  static const QStringList birakilanTikler{QStringLiteral("Chk_Terfi_Per_Goster"),
                                           QStringLiteral("CHK_ISTEN_AYRILANLAR_GOZUKMESIN"),
                                           QStringLiteral("chkGorevTutar657")};
  static const QStringList sifirlar{QStringLiteral("Maskbrut"),  QStringLiteral("Maskaile"),
                                    QStringLiteral("Maskcocuk"), QStringLiteral("MaskIstisnacocuk"),
                                    QStringLiteral("MaskaileV"), QStringLiteral("MaskcocukV"),
                                    QStringLiteral("MaskIstisnacocukV")};
  // Fields named in the first two lists keep their state, those in `sifirlar` get 0 and the rest
  // are emptied. Lists go back to their first entry here, because metinYaz does not handle them.
  // The names are compared letter by letter with the keys of alanlar_.
  for (auto it = alanlar_.cbegin(); it != alanlar_.cend(); ++it) {
    if (birak.contains(it.key()) || birakilanTikler.contains(it.key())) continue;
    if (auto* l = qobject_cast<QComboBox*>(it.value()))
      l->setCurrentIndex(0);
    else
      metinYaz(it.key(), sifirlar.contains(it.key()) ? QStringLiteral("0") : QString());
  }
  onay_->temizle();
}

void Form_Sabit::Spreads_Clean() {
  // The indicator and title panels are not members of izgaralar_, so they are emptied separately.
  for (SabitIzgara::SabitIzgarasi* iz : izgaralar_) iz->temizle();
  gosterge_->temizle();
  tazminat_->temizle();
}

void Form_Sabit::CsgbIsKollariDoldur() {
  CMB_CSGB_IsKolu->clear();
  // An older shared database without the list: only the empty item.
  CMB_CSGB_IsKolu->addItems(Katsayi::IsKollariListesiVarsa(durum().SabitDb));
  CMB_CSGB_IsKolu->setCurrentIndex(0);
}

void Form_Sabit::kismiZamanliUcretHesapla() {
  const QString ucret = metin(QStringLiteral("txtKismiZamanliSaatUcreti"));
  // A wage already entered is kept; one is worked out only while the box reads as 0.
  if (MGenel::NullToCurrency(ucret) != Para()) return;
  auto* tutar = qobject_cast<mvx::ui::NumberEdit*>(alanlar_.value(QStringLiteral("txtKismiZamanliTutari")));
  const auto saat = SabitEkran::KismiZamanliSaatUcreti(
      tutar->amount().value_or(Para()), MGenel::NullToCurrency(metin(QStringLiteral("txtKismiZamanliSaatSiniri"))));
  // A limit of 0 gives no wage: the box stays as it is.
  if (saat) metinYaz(QStringLiteral("txtKismiZamanliSaatUcreti"), saat->toRegionalText(2, false));
}

// ---- events -------------------------------------------------------------------------------------

void Form_Sabit::changeEvent(QEvent* olay) {
  // The first activation ends the start-up phase. Until then henuzEtkinlesmedi_ keeps the tick for
  // the duty amounts from opening its screen.
  if (olay->type() == QEvent::ActivationChange && isActiveWindow()) henuzEtkinlesmedi_ = false;
  QDialog::changeEvent(olay);
}

void Form_Sabit::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  davranis_->centerOverMainWindow();
}

bool Form_Sabit::eventFilter(QObject* nesne, QEvent* olay) {
  const bool giris = olay->type() == QEvent::FocusIn, cikis = olay->type() == QEvent::FocusOut;
  // Two kinds of boxes are watched here, the parts of the workplace number and the institution's
  // name. The events are only observed; the base class's answer below decides whether they go on.
  if (giris || cikis) {
    const QString ad = nesne->objectName();
    for (const SicilParcasi& p : kSicilParcalari)
      if (ad == QLatin1String(p.kontrol) && lblSgkIpucu_)
        lblSgkIpucu_->setText(giris ? QString::fromUtf8(p.ipucu) : QString());
    if (cikis && ad == QLatin1String("W_OKUL_ADI"))
      kurumAdiDegisti_ = metin(ad).trimmed() != durum().AktifKurumAdi.trimmed();
  }
  return QDialog::eventFilter(nesne, olay);
}

// ---- reading -------------------------------------------------------------------------------------

void Form_Sabit::SabitBilgileriOku(int ay) {
  try {
    ayiOku(ay);
  } catch (const std::exception& e) {
    // ayiOku resets mesgul_ near its end, so after an exception it has to be done here, or later
    // grid edits would be ignored. KayitPasif keeps a partly filled screen from counting as
    // changed.
    mesgul_ = false;
    KayitPasif();
    mvx::ui::error(QStringLiteral("%1 ayının sabit bilgileri okunamadı.\n%2")
                       .arg(Module_Ortak::AyAdiGetir(ay), QString::fromUtf8(e.what())),
                   QStringLiteral("Uyarı"), this);
  }
}

void Form_Sabit::ayiOku(int ay) {
  mvx::ui::BusyCursor kum;
  // While the guard lives, filling the tracked fields does not mark them as edited. It covers the
  // whole function, including the fields written at the end.
  mvx::ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  mesgul_ = true;
  const auto& bordro = durum().BordroDb;
  // Everything is emptied before anything is read, so that a month without a row does not show
  // leftovers of the one before.
  Spreads_Clean();
  Temizle();
  // From here on saving, deleting and copying refer to this month, whichever one is active in the
  // program.
  ay_ = ay;
  tazminat_->yukle(ay);
  gosterge_->yukle(ay);
  // What a save could write, as stored now: the save compares the parts it writes with it.
  yuklenen_ = Sabitler::AyGorunumuOku(bordro, durum().SabitDb, durum().AktifKurumNo, ay);
  const std::optional<Sabitler::SabitBilgileri>& kayit = yuklenen_->satir;
  if (kayit) {
    for (const SabitEkran::Alan& a : SabitEkran::Alanlar())
      if (a.sutun) metinYaz(QString::fromUtf8(a.kontrol), SabitEkran::GosterilenMetin(*kayit, a));
    // The workplace number is stored as one text but shown in seven boxes that have no column of
    // their own, so the loop above leaves them empty and they are filled here by index.
    const auto no = Sabitler::IsyeriSicilNoCoz(kayit->Sb_SSK_Isyeri_Sicil_No);
    const QString parcalar[] = {no.MKodu, no.IsKolu, no.SubeKodu, no.SiraNo, no.Il, no.Ilce, no.KontrolKodu};
    for (size_t i = 0; i < std::size(kSicilParcalari); ++i)
      metinYaz(QString::fromUtf8(kSicilParcalari[i].kontrol), parcalar[i].trimmed());
    // The branch is found by its two-digit code at the start of an item: 7 looks for "07-". The
    // search begins at 1 because item 0 is the empty one, which stays selected for code 0 or when
    // nothing matches.
    const QString kod = QStringLiteral("%1-").arg(kayit->SB_CSGB_IsKolu, 2, 10, QLatin1Char('0'));
    int indeks = 0;
    for (int i = 1; i < CMB_CSGB_IsKolu->count() && kayit->SB_CSGB_IsKolu != 0; ++i)
      if (CMB_CSGB_IsKolu->itemText(i).startsWith(kod)) indeks = i;
    CMB_CSGB_IsKolu->setCurrentIndex(indeks);
    onay_->goster(*kayit);
    SPR_SENDIKA_YARDIM_AYLARI->goster(kayit->Sb_SendikaYardimiAylari);
    Sp_Kefalet->goster(kayit->Sb_Kefalet_Hesabi);
    // A month shown for the first time gets the standard retirement-allowance bands, when the
    // user may change data.
    if (haklar_.yazma) {
      try {
        // This comes before vaEmekliTazminatOran is loaded below, so bands added here are shown at
        // once. A database error is passed over, and the month is still displayed.
        Sabitler::EmekliTazOranKontrol(bordro, ay);
      } catch (const mvx::db::DbError&) {
      }
    }
  } else {
    // An empty value is passed for a month without a row, so both grids show their state for
    // nothing stored.
    SPR_SENDIKA_YARDIM_AYLARI->goster(QVariant());
    Sp_Kefalet->goster(QVariant());
  }
  // The per-month tables are shown as stored, also for a month without a row, so that a save of
  // the emptied screen never erases them unseen.
  SpGelirVergisi->yukle(ay);
  SpLojmanTazminati->yukle(ay);
  vaEmekliTazminatOran->yukle(ay);
  Sp_Ozel_Kesintiler->yukle(ay);
  Sp_Diger_Kesintiler->yukle(ay);
  vspSozlesmeliYil->yukle(ay);
  // Temizle leaves the institution's name alone, since it belongs to the institution and not to
  // the month. Here a name typed but not saved gives way to the active one, so its flag is reset
  // as well.
  metinYaz(QStringLiteral("W_OKUL_ADI"), durum().AktifKurumAdi.trimmed());
  kurumAdiDegisti_ = false;
  metinYaz(QStringLiteral("txtMebsisNo"),
           Katsayi::MebsisNoOku(durum().SabitDb, durum().AktifKurumNo));
  // The flags are reset after all grids are filled, because degisenleriAyir takes degisti() to
  // mean that the user changed something; a flag left over from loading would have that table
  // written again.
  for (SabitIzgara::SabitIzgarasi* iz : izgaralar_) iz->degisiklikSifirla();
  onay_->degisiklikSifirla();
  // Needs ay_ and the new yuklenen_, so it comes after both are set.
  bosYillikDegerleriGoster();
  mesgul_ = false;
  KayitPasif();
}

QWidget* Form_Sabit::sutunAlani(const char* sutun) const {
  // The first field bound to the column wins. nullptr means the column has no place on this
  // screen.
  for (const SabitEkran::Alan& a : SabitEkran::Alanlar())
    if (a.sutun && QString::fromUtf8(a.sutun).compare(QLatin1String(sutun), Qt::CaseInsensitive) == 0)
      return alanlar_.value(QString::fromUtf8(a.kontrol));
  return nullptr;
}

void Form_Sabit::bosYillikDegerleriGoster() {
  Sabitler::AyUyarilari u;
  // For a month without a row `u` stays empty, which clears the remembered lists, hides the
  // confirm button and passes no warnings on.
  if (yuklenen_ && yuklenen_->satir) {
    // Brackets that cannot be read count as present, so the note does not call them missing on the
    // strength of a failed query.
    bool dilimVar = true;
    try {
      dilimVar = !Sabitler::GelirVergisiDilimleriOku(durum().BordroDb, ay_).empty();
    } catch (const mvx::db::DbError&) {
      // Unreadable brackets are the grid's to report.
    }
    const Donem& d = durum().donem;
    u = Sabitler::AyUyarilariniBul({d.BordroDb, d.SabitDb, SabitTanimlar::GorevGrubuNo(d.GorevGrubu), d.ProgramYolu,
                                    d.KurumNo, d.yil()},
                                   *yuklenen_->satir, ay_, dilimVar);
  }
  // Both results outlive this call: katsayilariOnayla works on the list of carried coefficients,
  // and KAYITET adds engelNotu_ to its closing message.
  devredilenKatsayilar_ = u.onaylanacaklar;
  engelNotu_ = u.engel ? u.metin() : QString();
  // The button appears only when there is something to confirm and the user may write.
  cmdKatsayiOnayla_->setVisible(!devredilenKatsayilar_.isEmpty() && haklar_.yazma);
  Katsayi::AyUyarilariniGoster(
      u, [this](const QString& sutun) { return sutunAlani(sutun.toLatin1().constData()); }, lblBosYillik_);
}

void Form_Sabit::katsayilariOnayla() {
  if (devredilenKatsayilar_.isEmpty() || !yuklenen_ || !yuklenen_->satir) return;
  if (!yazmaHakkiVar()) return;
  // After a confirmation the warnings are worked out again, so that the note and the button match
  // the new state. A refusal changes nothing.
  if (Katsayi::KatsayilariOnayla(this, durum().BordroDb, *yuklenen_->satir, durum().donem.yil(), ay_,
                                 devredilenKatsayilar_))
    bosYillikDegerleriGoster();
}

// ---- saving ------------------------------------------------------------------------------------

bool Form_Sabit::alanlariDenetle() {
  // Stops at the first field that fails, puts the focus there and returns false. It has to pass
  // before ekranVerisi is called for a save or a copy, since that function takes the values
  // without checking them.
  for (const SabitEkran::Alan& a : SabitEkran::Alanlar()) {
    QWidget* w = alanlar_.value(QString::fromUtf8(a.kontrol));
    if (auto* n = qobject_cast<mvx::ui::NumberEdit*>(w)) {
      // Each amount box must accept its text before ekranVerisi asks for value(). F2 can start a
      // save while the cursor is still in such a box.
      if (!n->commit()) {
        n->setFocus();
        return false;
      }
      continue;
    }
    if (SabitEkran::YanlisOkunur(a, metin(QString::fromUtf8(a.kontrol)))) {
      mvx::ui::showMessage({mvx::ui::NumberEdit::kMisreadText, mvx::ui::NumberEdit::kTitle, Icon::Warning}, this);
      w->setFocus();
      return false;
    }
  }
  // The workplace number: a box of the wrong length is refused by name, never stored padded.
  if (const auto hata = Sabitler::IsyeriSicilNoDenetle(sicilNo())) {
    mvx::ui::showMessage({hata->mesaj, QStringLiteral("Uyarı"), Icon::Warning}, this);
    // The error names the part by its index, which is the position in kSicilParcalari.
    if (QWidget* w = alanlar_.value(QString::fromUtf8(kSicilParcalari[size_t(hata->parca)].kontrol))) w->setFocus();
    return false;
  }
  return true;
}

Sabitler::IsyeriSicilNo Form_Sabit::sicilNo() const {
  Sabitler::IsyeriSicilNo no;
  // The pointers stand in the order of kSicilParcalari, so the loop can assign by index. ayiOku
  // lists the parts in the same order for the way back.
  QString* parcalar[] = {&no.MKodu, &no.IsKolu, &no.SubeKodu, &no.SiraNo, &no.Il, &no.Ilce, &no.KontrolKodu};
  for (size_t i = 0; i < std::size(kSicilParcalari); ++i) *parcalar[i] = metin(QString::fromUtf8(kSicilParcalari[i].kontrol));
  return no;
}

// Collects the whole screen, changed or not. KAYITET narrows the result with degisenleriAyir,
// while AylaraAktar passes it on complete, because the target months are to receive everything.
Sabitler::AySabitleri Form_Sabit::ekranVerisi() const {
  Sabitler::AySabitleri d;
  d.kayit.Sb_Ay = ay_;
  for (const SabitEkran::Alan& a : SabitEkran::Alanlar()) {
    // Fields without a column, such as the parts of the workplace number, are added separately
    // below the loop.
    if (!a.sutun) continue;
    const QString ad = QString::fromUtf8(a.kontrol);
    QString t = metin(ad);
    // An amount is taken from the box's value, not from its displayed text, and written with its
    // own decimals and a decimal comma: 1234.5 with two decimals becomes "1234,50". An empty box
    // gives an empty text and not 0.
    if (auto* n = qobject_cast<mvx::ui::NumberEdit*>(alanlar_.value(ad)))
      t = n->value() ? QString::number(*n->value(), 'f', n->decimals()).replace(u'.', u',') : QString();
    SabitEkran::MetniAta(d.kayit, a, t);
  }
  d.sutunlar = SabitEkran::KaydedilenSutunlar();
  d.kayit.Sb_SSK_Isyeri_Sicil_No = Sabitler::IsyeriSicilNoYaz(sicilNo());
  d.kayit.SB_CSGB_IsKolu = SabitEkran::IsKoluKodu(CMB_CSGB_IsKolu->currentText());
  onay_->kayitVerisi(d);
  SPR_SENDIKA_YARDIM_AYLARI->kayitVerisi(d);
  Sp_Kefalet->kayitVerisi(d);
  SpGelirVergisi->kayitVerisi(d);
  SpLojmanTazminati->kayitVerisi(d);
  vaEmekliTazminatOran->kayitVerisi(d);
  Sp_Ozel_Kesintiler->kayitVerisi(d);
  Sp_Diger_Kesintiler->kayitVerisi(d);
  vspSozlesmeliYil->kayitVerisi(d);
  d.mebsisNo = metin(QStringLiteral("txtMebsisNo")).trimmed();
  // The paymaster's number is handed over together with what was read about that person when the
  // month was loaded, or with an empty reading if nothing is loaded.
  d.mutemet = Sabitler::MutemetYuklemesi(durum().BordroDb, qint32(d.kayit.Sb_MutemetPersonelNo.wholePart()), ay_,
                                         yuklenen_ ? yuklenen_->mutemet : Numaralama::Yukleme{});
  return d;
}

void Form_Sabit::degisenleriAyir(Sabitler::AySabitleri& d) const {
  // The row's columns whose values differ from the row as loaded (every one for a month that had
  // no row), the grids the user edited and a changed ministry code: nothing else is written, so
  // that another user's change of the rest stays. The title grid's cells are stored as they are
  // typed and are not written again here.
  if (yuklenen_ && yuklenen_->satir)
    d.sutunlar = d.sutunlar.isEmpty() ? QStringList()
                                      : Sabitler::SabitBaglantisi().differences(*yuklenen_->satir, d.kayit, d.sutunlar);
  // A table that is reset here is left out of both the conflict check and the write in KAYITET, as
  // both work on this same `d`.
  if (!SpGelirVergisi->degisti()) d.vergiDilimleri.reset();
  if (!SpLojmanTazminati->degisti()) d.lojmanTazminatlari.reset();
  if (!vaEmekliTazminatOran->degisti()) d.emekliTazminatOranlari.reset();
  if (!Sp_Ozel_Kesintiler->degisti()) d.ozelKesintiler.reset();
  if (!Sp_Diger_Kesintiler->degisti()) d.digerKesintiAdlari.reset();
  if (!vspSozlesmeliYil->degisti()) d.sozlesmeYilOranlari.reset();
  // The typed code was trimmed in ekranVerisi and is compared with the loaded one; when they are
  // equal nothing is written to the institution's record for it.
  if (d.mebsisNo && yuklenen_ && d.mebsisNo->trimmed() == yuklenen_->mebsisNo) d.mebsisNo.reset();
  // Only a code that is to be written takes the institution as loaded along.
  if (d.mebsisNo && yuklenen_) d.kurum = yuklenen_->kurum;
}

// Runs inside the transaction that KAYITET opens. The name kept by the program is changed before
// that transaction is finished, which is why the catch branches there put the old name back.
void Form_Sabit::KurumAdiGuncelle() {
  const QString ad = metin(QStringLiteral("W_OKUL_ADI")).trimmed();
  // The program's institution, still under its number (checked inside the unit). A database error
  // reaches the save, which then writes nothing and says so.
  if (Katsayi::KurumAdiYaz(durum().donem, ad)) ProgramDonemi::KurumAdiAyarla(ad);
}

bool Form_Sabit::ozelKesintiSilmeOnayi() {
  // An unedited grid is not written by the save, so no one can lose a deduction through it.
  if (!Sp_Ozel_Kesintiler->degisti()) return true;
  std::vector<Sabitler::SilinecekOzelKesinti> silinecek;
  try {
    const Sabitler::AySabitleri d = ekranVerisi();
    if (!d.ozelKesintiler) return true;
    // Compares the kinds on the screen with those stored for the month and lists the removed ones
    // with the number of persons who have such a deduction.
    silinecek = Sabitler::OzelKesintiSilinecekleri(durum().BordroDb, ay_, *d.ozelKesintiler);
  } catch (const std::exception&) {
    return true;  // the save itself says what is wrong
  }
  if (silinecek.empty()) return true;
  QStringList satirlar;
  for (const Sabitler::SilinecekOzelKesinti& s : silinecek)
    satirlar << QStringLiteral("  %1: %2 personel").arg(s.tur.isEmpty() ? QStringLiteral("(adsız)") : s.tur).arg(s.kisiSayisi);
  mvx::ui::MessageRequest soru;
  soru.text = QStringLiteral("Listeden çıkardığınız özel kesinti türleri nedeniyle %1 ayında aşağıdaki personelin "
                             "bu türlerdeki özel kesintileri silinecek:\n\n%2\n\n"
                             "Kaydetmek istiyor musunuz? (Hayır: hiçbir şey kaydedilmez; türler ve kesintiler "
                             "olduğu gibi kalır.)")
                  .arg(Module_Ortak::AyAdiGetir(ay_), satirlar.join(u'\n'));
  soru.title = QStringLiteral("UYARI");
  soru.icon = Icon::Warning;
  soru.buttons = Buttons::YesNo;
  // No is the default, so pressing Enter without reading deletes nothing.
  soru.defaultAnswer = Answer::No;
  return mvx::ui::showMessage(soru, this) == Answer::Yes;
}

// Returns true only after the data has been written, which Cikis and the save handler rely on. The
// rights, the field checks and the question about deletions come first, before the busy state
// begins, because they may show messages and move the focus.
bool Form_Sabit::KAYITET() {
  if (!yazmaHakkiVar()) return false;
  if (!alanlariDenetle()) return false;
  if (!ozelKesintiSilmeOnayi()) return false;
  mvx::ui::FormBehavior::LoadingGuard kaydediliyor(*davranis_);
  mesgul_ = true;
  // Resets mesgul_ on each way out, including the early returns and exceptions. Without it a
  // refused save would leave the form ignoring later grid edits.
  struct MesgulBitir {
    bool& m;
    ~MesgulBitir() { m = false; }
  } bitir{mesgul_};
  {
    mvx::ui::BusyCursor kum;
    const auto& bordro = durum().BordroDb;
    const auto& sabit = durum().SabitDb;
    // A copy, not a reference: KurumAdiGuncelle changes the active name during the save, and the
    // catch branches need the old one.
    const QString eskiAd = durum().AktifKurumAdi;
    try {
      Sabitler::AySabitleri d = ekranVerisi();
      degisenleriAyir(d);
      // The name is compared afresh instead of trusting kurumAdiDegisti_, which is updated when
      // the focus leaves the box; F2 saves with the cursor still in it.
      const bool adDegisti = metin(QStringLiteral("W_OKUL_ADI")).trimmed() != eskiAd.trimmed();
      const Sabitler::AyGorunumu yuklenen = yuklenen_.value_or(Sabitler::AyGorunumu{});
      // What another user saved since the month was loaded is not overwritten silently: the parts
      // this save writes are compared with what is stored now. One transaction over both
      // databases (the month's part, and the shared database's: the institution's name and codes,
      // the contract bands): another user holding either file, a full disk, leave both as they were.
      const Cakisma::Sonuc sonuc = Cakisma::Kaydet(
          {&bordro, &sabit}, yuklenen,
          [&] { return Sabitler::AyGorunumuOku(bordro, sabit, durum().AktifKurumNo, ay_); },
          [&](const Sabitler::AyGorunumu& simdi, const Sabitler::AyGorunumu& once) {
            // A conflict exists if one of the parts in `d` was changed by someone else since
            // loading. A foreign change of the institution's name matters only when this save
            // changes the name too; a change of parts not written here does not stop it.
            return !Sabitler::YazilanFarklari(simdi, once, d).isEmpty() || (adDegisti && simdi.kurumAdi != once.kurumAdi);
          },
          Cakisma::EkranSorusu(this),
          [&](const Sabitler::AyGorunumu&) {
            kurumAdiDegisti_ = adDegisti;
            // The name goes first, in the same transaction as the month's data, so an error in
            // either one undoes both.
            if (kurumAdiDegisti_) KurumAdiGuncelle();
            Sabitler::AySabitleriniKaydet(bordro, sabit, durum().AktifKurumNo, ay_, d);
            return true;
          },
          QStringLiteral("Form_Sabit:KAYITET"));
      // Nothing was written in this case. yuklenen_ and the changed flags stay as they were, so
      // the user can go on editing or try again.
      if (sonuc != Cakisma::Sonuc::Kaydedildi) return false;  // the other user's values stay
      // The stored state is read anew, so that the next save compares with what this one wrote.
      // With the old state kept, the user's own changes would look like someone else's.
      yuklenen_ = Sabitler::AyGorunumuOku(bordro, sabit, durum().AktifKurumNo, ay_);
      bosYillikDegerleriGoster();
    } catch (const mvx::db::DbError& e) {
      // The failed transaction left the old name in the database, so the program's copy has to go
      // back to it as well.
      ProgramDonemi::KurumAdiAyarla(eskiAd);
      kurumAdiDegisti_ = false;
      mvx::ui::error(QStringLiteral("Sabit bilgiler kaydedilemedi; ayın bilgileri değişmedi.\n%1").arg(e.userMessage()),
                     QStringLiteral("Uyarı"), this);
      return false;
    } catch (const std::exception& e) {
      ProgramDonemi::KurumAdiAyarla(eskiAd);
      kurumAdiDegisti_ = false;
      // A foreseen refusal (the paymaster's number moved under the screen) is a warning.
      const QString metin = QStringLiteral("Sabit bilgiler kaydedilemedi; ayın bilgileri değişmedi.\n%1")
                                .arg(QString::fromUtf8(e.what()));
      if (OngorulenRet(e))
        mvx::ui::warning(metin, QStringLiteral("Uyarı"), this);
      else
        mvx::ui::error(metin, QStringLiteral("Uyarı"), this);
      return false;
    }
    // The grids' flags are cleared only after a successful save. After a failure they stay set, so
    // the next attempt writes those tables again.
    for (SabitIzgara::SabitIzgarasi* iz : izgaralar_) iz->degisiklikSifirla();
    onay_->degisiklikSifirla();
  }
  // Done before the steps below and not left to `bitir`, which acts only when the function ends,
  // after the final message has been closed.
  mesgul_ = false;
  KayitPasif();
  // The month-bound objects (names, general parameters) see the new constants.
  donemNesneleriniYenile();
  // What the save did, then what follows from it.
  const QString ayAdi = Module_Ortak::AyAdiGetir(ay_).trimmed();
  // What the runs will refuse of the month as saved is said with the save, not only under the tabs.
  QString metin = QStringLiteral("%1 ayının sabit bilgileri kaydedildi.\n\n%1 ayı için yapılan hesaplamaları ve "
                                 "alınan listeleri tekrar almanız önerilir.")
                      .arg(ayAdi);
  // engelNotu_ was renewed by bosYillikDegerleriGoster right after the save, so it describes the
  // month as stored now. It also turns the message's icon into a warning.
  if (!engelNotu_.isEmpty()) metin += QStringLiteral("\n\n") + engelNotu_;
  mvx::ui::showMessage({metin, windowTitle(), engelNotu_.isEmpty() ? Icon::Information : Icon::Warning, Buttons::Ok,
                        Answer::Ok},
                       this);
  return true;
}

void Form_Sabit::donemNesneleriniYenile() {
  try {
    Kabuk::DonemNesneleriniYukle(DonemOlayi::AyDegisti);
  } catch (const std::exception& e) {
    // The failure is reported and nothing else: the save or the month change that came before
    // stands.
    mvx::ui::error(QStringLiteral("Ayın parametreleri yüklenemedi.\n%1").arg(QString::fromUtf8(e.what())),
                   QStringLiteral("Uyarı"), this);
  }
}

// ---- month menu ------------------------------------------------------------------------------

void Form_Sabit::AyDegistir(int ay) {
  // A month number that is not valid is ignored without a message.
  if (!Sabitler::GecerliAy(ay)) return;
  // The month is the program's: the open screens of the month (this one too) are asked about
  // their unsaved changes first and show the new month afterwards.
  if (!Kabuk::AyiDegistir([this, ay] {
        ButonPasif();
        // The month is passed on explicitly because the program's active month changes only on the
        // next line. The month-bound objects are reloaded last, when the new month is already
        // active.
        SabitBilgileriOku(ay);
        ProgramDonemi::AyiAyarla(ay);
        ButonAktif();
        KayitPasif();
        donemNesneleriniYenile();
      }, this)) {
    // After a refusal this form still shows ay_, while the pressed menu item has marked itself, so
    // the mark is moved back.
    ayMenusunuIsaretle(ay_);
    return;
  }
  ayMenusunuIsaretle(ay);
  // The title is made from the active month, so it is written after the change has gone through.
  baslikYaz();
}

void Form_Sabit::AyDegisti() {
  // Another window changed the month: this one shows it (its edits were asked about first).
  ButonPasif();
  // The active month is already the new one when this runs. It is only read here, unlike in
  // AyDegistir, where this form sets it.
  SabitBilgileriOku(durum().AktifAy);
  ButonAktif();
  ayMenusunuIsaretle(durum().AktifAy);
  KayitPasif();
  baslikYaz();
}

// ---- delete --------------------------------------------------------------------------------------

bool Form_Sabit::SabitBilgileriIptalEt() {
  // The delete button is disabled while a copy panel is open. Testing it here applies the same
  // rule to a direct call.
  if (!cmdIptal->isEnabled()) return false;
  if (!yazmaHakkiVar()) return false;
  const Answer cevap = mvx::ui::showMessage(
      {Module_Ortak::AyAdiGetir(ay_) + QStringLiteral(" ayına ait bütün sabit bilgileri silmek istediğinize emin misiniz?"),
       QStringLiteral("UYARI"), Icon::Critical, Buttons::YesNo, Answer::No},
      this);
  if (cevap != Answer::Yes) return false;
  try {
    Sabitler::AySabitleriniSil(durum().BordroDb, ay_);
  } catch (const mvx::db::DbError& e) {
    mvx::ui::error(QStringLiteral("Sabit bilgiler silinemedi.\n%1").arg(QString::fromUtf8(e.what())),
                   QStringLiteral("UYARI"), this);
    return false;
  }
  // The month is read again after the deletion, so the screen, yuklenen_ and the warnings all show
  // what is stored now.
  SabitBilgileriOku(ay_);
  return true;
}

// ---- defaults ------------------------------------------------------------------------------------

void Form_Sabit::VarsayilanlariAktar() {
  switch (SSTab1->currentIndex()) {
    // These four tabs share one loader for the month, so pressing the button on any of them asks
    // the same question and loads the same defaults.
    case 1:
    case 4:
    case 5:
    case 6: {
      if (!yazmaHakkiVar()) return;
      if (mvx::ui::showMessage({QStringLiteral("Maaş Katsayılarının varsayılan değerlerini yüklemek istediğinizden emin misiniz?"),
                                QStringLiteral("Varsayılan Yükle"), Icon::Question, Buttons::YesNo, Answer::Yes},
                               this) != Answer::Yes)
        return;
      Sabitler::VarsayilanSonucu sonuc;
      try {
        mvx::ui::BusyCursor kum;
        sonuc = Sabitler::VarsayilanlariYukle(durum().BordroDb, durum().SabitDb, durum().CalismaYili.toInt(), ay_, true);
      } catch (const std::exception& e) {
        // An exception takes the same way as a refusal the loader describes itself: its text is
        // shown as a warning below, and without `yuklendi` set the screen is not read again.
        sonuc.aciklama = QString::fromUtf8(e.what());
      }
      // Reading comes before the messages, so the new values are on the screen when they appear. A
      // load that succeeded in part can show both new values and a warning.
      if (sonuc.yuklendi) SabitBilgileriOku(ay_);
      if (!sonuc.aciklama.isEmpty())
        mvx::ui::warning(sonuc.aciklama, QStringLiteral("Varsayılan Yükle"), this);
      else if (!sonuc.bilgi.isEmpty())
        mvx::ui::info(sonuc.bilgi, QStringLiteral("Varsayılan Yükle"), this);
      break;
    }
    case 2:
      gosterge_->varsayilanlariYukle();
      break;
    case 3:
      if (!yazmaHakkiVar()) return;
      SabitTanimlar::GorevVarsayilanGoster(this, haklar_.yazma);
      SabitBilgileriOku(ay_);
      break;
    // On the first tab, the institution's own data, the button does nothing.
    default:
      break;
  }
}

// ---- copies -------------------------------------------------------------------------------------

void Form_Sabit::DigerAylaraAc() {
  // Exit and delete stay disabled while the panel is open. The panel's cancel button and a
  // finished copy both enable them again through ButonAktif.
  ButonPasif();
  chkButunAylar_->setChecked(false);
  prgAylar_->setValue(0);
  for (int i = 0; i < kAySayisi; ++i) {
    aySecimleri_[size_t(i)]->setChecked(false);
    // The shown month is never a target of its own copy.
    aySecimleri_[size_t(i)]->setEnabled(i + 1 != ay_);
  }
  katmaniGoster(fraAylar_);
}

bool Form_Sabit::AylaraAktar() {
  if (!yazmaHakkiVar()) return false;
  QList<int> aylar;
  // The shown month is left out here as well, besides its disabled box in the panel.
  for (int i = 0; i < kAySayisi; ++i)
    if (aySecimleri_[size_t(i)]->isChecked() && i + 1 != ay_) aylar << i + 1;
  // With no month ticked the panel simply stays open, so a choice can still be made.
  if (aylar.isEmpty()) return false;
  if (mvx::ui::showMessage({SabitEkran::AylaraAktarimSorusu(aylar), QStringLiteral("Uyarı"), Icon::Warning,
                            Buttons::OkCancel, Answer::Ok},
                           this) != Answer::Ok)
    return false;
  // What is copied is the screen, with changes not yet saved, so the fields have to pass the same
  // checks as before a save.
  if (!alanlariDenetle()) return false;
  Sabitler::AySabitleri d = ekranVerisi();
  // The indicator table is kept by its own panel and is not part of ekranVerisi, so it is added
  // for the copy.
  d.gostergeler = gosterge_->gostergeler();
  sonRapor_.clear();
  {
    mvx::ui::BusyCursor kum;
    prgAylar_->setRange(0, int(aylar.size()));
    prgAylar_->setValue(0);
    for (int ay : aylar) {
      // One call per target month lets the progress bar move after each. The reports are gathered
      // in sonRapor_, from which the final message is made.
      const auto r = Sabitler::AylaraAktar(durum().BordroDb, ay_, {ay}, d);
      sonRapor_.insert(sonRapor_.end(), r.begin(), r.end());
      prgAylar_->setValue(prgAylar_->value() + 1);
    }
  }
  fraAylar_->hide();
  ButonAktif();
  mvx::ui::info(SabitEkran::AktarimRaporuMetni(sonRapor_, false), QStringLiteral("Sabit Bilgi Aktarma"), this);
  return true;
}

void Form_Sabit::DigerKurumlaraAc() {
  ButonPasif();
  kurumlar_->setAyMetni(Module_Ortak::AyAdiGetir(ay_));
  try {
    // If the list of institutions cannot be read, the error is shown and the panel still opens,
    // with empty rows in it.
    kurumlar_->doldur();
  } catch (const mvx::db::DbError& e) {
    mvx::ui::error(QString::fromUtf8(e.what()), QStringLiteral("Uyarı"), this);
  }
  kurumlar_->izgara()->sheet().ensureMinRows(SabitIzgara::kKurumEnAzSatir);  // also after a failed read
  kurumlar_->ilerlemeSifirla();
  katmaniGoster(fraKurumlar_);
}

bool Form_Sabit::KurumlaraAktar() {
  if (!yazmaHakkiVar()) return false;
  if (mvx::ui::showMessage({QStringLiteral("Sabit Bilgiler Seçilen Kurumlara Aktarılacak\nDevam Etmek İstiyor musunuz?"),
                            QStringLiteral("Uyarı"), Icon::Warning, Buttons::OkCancel, Answer::Ok},
                           this) != Answer::Ok)
    return false;
  Sabitler::KurumAktarimIstegi istek;
  // The request names the source database and carries no screen values, so the institutions get
  // what is stored, unlike the copy to other months, which takes the screen.
  istek.kaynak = durum().BordroDb;
  istek.sabitDb = durum().SabitDb;
  istek.programYolu = durum().ProgramYolu;
  istek.yil = durum().CalismaYili;
  istek.aktifKurumNo = durum().AktifKurumNo;
  istek.ay = ay_;
  istek.tumAylar = kurumlar_->tumAylar();
  istek.ilaveOdemeDahil = true;
  // The names are kept by number beside the request, because the report at the end shows them.
  QHash<int, QString> adlar;
  for (const SabitIzgara::SeciliKurum& k : kurumlar_->isaretliKurumlar()) {
    // The current institution is the source, never a target.
    if (k.no == durum().AktifKurumNo) continue;
    istek.hedefKurumlar << Numaralama::KurumKaydi{k.no, k.ad, k.kimlik};
    adlar.insert(k.no, k.ad);
  }
  kurumlar_->ilerlemeBaslat(int(istek.hedefKurumlar.size()));
  // Called back during the copy to move the bar on and show the institution's name. It uses
  // members of this form, which stays alive because KurumlaraAktar below returns before the
  // function ends.
  istek.ilerleme = [this](int, const QString& ad) {
    kurumlar_->ilerle();
    kurumlar_->setIlerlemeMetni(ad);
  };
  {
    mvx::ui::BusyCursor kum;
    sonRapor_ = Sabitler::KurumlaraAktar(istek);
  }
  fraKurumlar_->hide();
  ButonAktif();
  mvx::ui::info(SabitEkran::AktarimRaporuMetni(sonRapor_, true, adlar), QStringLiteral("Sabit Bilgi Aktarma"), this);
  return true;
}

// ---- exit ----------------------------------------------------------------------------------------

void Form_Sabit::Cikis() {
  // The question is skipped when nothing changed, while the form is busy, or when the user may not
  // write and so could not save anyway.
  if (davranis_->isChanged() && !mesgul_ && haklar_.yazma) {
    switch (mvx::ui::showMessage(davranis_->saveQuestion(), this)) {
      case Answer::Yes:
        if (!KAYITET()) return;  // a refused or failed save keeps the screen open
        break;
      case Answer::No:
        break;
      // Cancel, or any answer besides Yes and No, leaves the form open with its changes.
      default:
        return;
    }
  }
  // The changed state is cleared before close(), otherwise the question would come up a second
  // time from the check made when the window closes.
  davranis_->setChanged(false);
  close();
}
