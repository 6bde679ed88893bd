/*
 * Shows one person of the working month on six tabs beside a filtered person list, and writes the
 * edited row back. A table of widget names, columns and kinds drives most of the loading and
 * saving, while fields needing conversion are handled by hand after the table loop. Moving to
 * another person leads to PERSONEL_GOSTER, which clears the form, reads the row and keeps it as
 * loaded. PersonelKayit checks the input, builds a new row on top of the loaded one and hands over
 * both, so that another user's change can be noticed. Loading runs under a guard that silences the
 * field rules and the changed mark, and rows are left only after the leave question.
 */
#include "personnel/ekran/Form_Personel_Giris.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/GridProcedures.h"
#include "common/Hata.h"
#include "common/Iban.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/SabitListeleri.h"
#include "common/SemaNesneleri.h"
#include "common/Oran.h"
#include "common/Veritabani.h"
#include "common/NumaraKusagi.h"
#include "common/ekran/CakismaSorusu.h"
#include "common/ekran/IbanKutusu.h"
#include "common/ekran/Komut.h"
#include "common/ekran/ListeKutulari.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/SigortaKapsami.h"
#include "personnel/KidemTerfiListesi.h"
#include "personnel/KisiEtiketi.h"
#include "personnel/MotorServisleri.h"
#include "personnel/PersonelBildirimi.h"
#include "personnel/PersonelKaydi.h"
#include "personnel/PersonelKodlamalari.h"
#include "personnel/PersonelListesi.h"
#include "personnel/PersonelResmi.h"
#include "personnel/YanTablolar.h"
#include "personnel/ekran/Form_Personel_Matrahlar.h"
#include "personnel/ekran/Form_Yakin_Bilgi.h"
#include "personnel/ekran/frmPersonelKayit.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/LetterTabBar.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/AyDegisimi.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"
#include "shell/tanimlar/Tanimlar.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
namespace ui = mvx::ui;
using Personel::PersonelGenel;

namespace {

const QString kBaslik = QStringLiteral("PERSONEL BİLGİLERİ GİRİŞİ");
const QString kRutin = QStringLiteral("Form_Personel_Giris");
const char* const kKayitliIsareti = "kayitliDeger";  // an item that shows a stored value the list lacks

// The kind settles three things at once: the widget kontrolYap builds, how kayittanDoldur fills it
// and how kaydaYaz reads it back. A new kind therefore needs a branch in all three switches.
// ListeMetin stores the chosen text, ListeKonum the position in the list, so reordering a
// ListeKonum list would change the meaning of rows already stored.
enum class Tur { Metin, Rakam, Tutar, Sayi, Tarih, ListeMetin, ListeKonum, Onay, Kilitli };

// One row of the tables passed to grupYap. A null sutun keeps the control out of the generic loops
// but still enters it in alanlar_, so clearing and the date and number checks reach it. A row with
// a null etiket must follow a labelled box, because it is placed in that box's line.
struct Alan {
  const char* ad;
  const char* sutun;   // the column the generic load and save use; nullptr: handled by the form
  Tur tur;
  int uzunluk;         // characters a text box accepts
  const char* etiket;  // nullptr: beside the previous control, no label of its own
};

// Every bound control with its column and kind, for the generic load and save.
struct Bag {
  // The name is the key into alanlar_ and equals the widget's object name; no pointer is kept
  // here. That lets the one shared list serve whichever form instance is loading or saving.
  QString ad;
  QString sutun;
  Tur tur;
};

// The index is the button id and the value stored in Per_Ucretli, from 0 for "Normal" to 12 for
// the last entry. The order must stay as it is, and sekme1 counts on exactly 13 entries.
const char* const kTurlar[] = {"Normal",
                               "Ücretli Memur(Sadece EkDers)",
                               "Ücretli Personel(Normal SSK)",
                               "Ücretli Personel(Emekli SSK)",
                               "Sözleşmeli Memur(Sağlık Bakanlığı)",
                               "Sözleşmeli Personel(Normal SSK)",
                               "Sözleşmeli Personel(Emekli SSK)",
                               "Sözleşmeli Personel(Geçici-SSK)",
                               "Sözleşmeli Memur(Diğer)",
                               "Kısmi Zamanlı Geçici Öğretici",
                               "657-4/B Sözleşmeli Personel",
                               "İŞKUR Geçici Personel",
                               "İşyeri Hekimi ve İş Güvenliği Uzmanı"};

// The list is static and so is shared by all instances of the form and outlives them. The
// constructor empties it before the tabs are built; without that, a second opening would append
// every binding again and load and save would handle each column twice.
QList<Bag>& baglar() {
  static QList<Bag> b;
  return b;
}

QString u8(const char* s) { return QString::fromUtf8(s); }

// Zero becomes an empty box. A stored grade of 0 is therefore shown as no text, and the indicator
// methods, which test for empty text, then leave their boxes blank instead of asking the tables
// for grade 0.
QString sayiMetni(double d) { return d == 0 ? QString() : mvx::common::degerMetni(d); }

}  // namespace

// ---- the person navigator the detail screens use -------------------------------------------------------

class Form_Personel_Giris::Gezgin : public Personel::KisiGezgini {
 public:
  // As a nested class it may call the private members of the form. It holds no position of its
  // own: number and names are read from the form at each call, so a detail screen sees the new
  // person as soon as a move has succeeded.
  explicit Gezgin(Form_Personel_Giris* form) : Personel::KisiGezgini(form), form_(form) {}
  // The result tells the detail screen whether the person really changed: false means the user
  // chose to stay or the list had no further row, and the screen should keep its present person.
  bool sonraki() override { return form_->Command6_Click(); }
  bool onceki() override { return form_->Command7_Click(); }
  int siraNo() const override { return form_->aktifNo_; }
  QString ad() const override { return form_->aktifAd_; }
  QString soyad() const override { return form_->aktifSoyad_; }

 private:
  Form_Personel_Giris* form_;
};

// ---- construction ------------------------------------------------------------------------------------

template <class T>
T* Form_Personel_Giris::w(const char* ad) const {
  // Gives null both for a name that was not registered and for a widget of another class. The
  // callers use the result unchecked, so a control renamed or changed to another kind in the tab
  // tables has to be followed up at each place that asks for it by name.
  return qobject_cast<T*>(alanlar_.value(QString::fromLatin1(ad)));
}

Form_Personel_Giris::Form_Personel_Giris(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("Form_Personel_Giris"));
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  gezgin_ = new Gezgin(this);
  // It shows the working month and saves into it: a month change asks it first and then shows the
  // new month (AyDegisti).
  Kabuk::AyaBagli(this);
  // The order counts: the bindings are emptied, olustur makes the controls and davranis_, and only
  // then can kurallariBagla connect to them by name. The loading guard below also needs davranis_
  // to exist.
  baglar().clear();
  olustur();
  kurallariBagla();

  // From here to the end of the constructor the form counts as loading, so filling the lists
  // neither marks it changed nor sets off the rules that test isLoading.
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  const Donem& d = durum().donem;
  // Setting the box from code does not reload the list, because the list rule listens to clicked
  // and not to toggled. The value is in place before PersonelListesiDoldur reads it further down.
  // Without general parameters the box stays unticked.
  CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->setChecked(d.GenelParametreler && d.GenelParametreler->ISTEN_AYRILANLAR_GOZUKMESIN);
  Komut::Calistir(kRutin + QStringLiteral(":Form_Load"), [&] {
    ui::BusyCursor bekle;
    COMBO_DOLDUR();
    // Read before the first person is shown, because emekliGostergeleriHesapla uses it to decide
    // which grade the retirement extra indicator is looked up with.
    emEkGosFiilDerAl_ = Personel::Motor::EmekliEkGostergeFiiliDereceden(d);
    ListeleriHazirla();
  }, Komut::HataDavranisi::DevamEdilebilir, this);
  // The amount box for the second duty and the Evet/Hayır pair exclude each other: when the
  // general parameters ask for the automatic calculation the pair is shown, otherwise the amount.
  // AyDegisti repeats this, since the parameters belong to the period.
  const bool ikinci = d.GenelParametreler && d.GenelParametreler->blnIkinciGorevOtomatik;
  fraIkinciGorevOtomatik_->setVisible(ikinci);
  w<QWidget>("W_Per_Gorev2")->setVisible(!ikinci);
  PersonelListesiDoldur();
  davranis_->setChanged(false);
  // Another screen (the results screen) saved the shown person's row: he is read again, so that
  // the next save does not take that write for another user's change. Unsaved edits are kept; the
  // next save then asks, rightly.
  connect(&Personel::personelBildirimi(), &Personel::PersonelBildirimi::kaydedildi, this, [this](int siraNo, int ay) {
    // The notice is ignored for another person, for another month and while there are unsaved
    // edits, since reading the row again would wipe what was typed.
    if (siraNo != aktifNo_ || ay != durum().AktifAy || davranis_->isChanged()) return;
    gosterilenSatir_ = -1;
    PERSONEL_GOSTER();
  });
  setWindowState(Qt::WindowMaximized);
  // The list of seniority promotions is offered once, at opening, and only when the month is at
  // most 12 and both settings ask for it. It comes last so that the person list is already filled
  // behind it.
  if (d.Ay <= 12 && Personel::Motor::OtomatikKidemTerfisi(d) && Personel::Motor::TerfiPersonelGosterAl(d))
    kidemTerfiListesi();
}

Form_Personel_Giris::~Form_Personel_Giris() = default;

void Form_Personel_Giris::AyDegisti() {
  // The month changed (its unsaved edits were asked about first): the list of the new month, on
  // the same person when that month has him.
  const int kisi = aktifNo_;
  {
    ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    const Donem& d = durum().donem;
    Komut::Calistir(kRutin + QStringLiteral(":AyDegisti"),
                    [&] { emEkGosFiilDerAl_ = Personel::Motor::EmekliEkGostergeFiiliDereceden(d); },
                    Komut::HataDavranisi::Uyari, this);
    const bool ikinci = d.GenelParametreler && d.GenelParametreler->blnIkinciGorevOtomatik;
    fraIkinciGorevOtomatik_->setVisible(ikinci);
    w<QWidget>("W_Per_Gorev2")->setVisible(!ikinci);
  }
  PersonelListesiDoldur();
  kisiyeGit(kisi);
  davranis_->setChanged(false);
}

bool Form_Personel_Giris::DegisimVar() const { return davranis_->isChanged(); }

namespace {

// The control is created as a child of sahip, which owns and destroys it, and gets its table name
// as object name. Placing it in a layout and registering it is left to grupYap.
QWidget* kontrolYap(const Alan& a, QWidget* sahip) {
  const QString ad = QString::fromLatin1(a.ad);
  QWidget* k = nullptr;
  // Text boxes: as wide as their longest text, up to thirty characters (longer ones scroll).
  switch (a.tur) {
    case Tur::Metin:
    case Tur::Kilitli: {
      auto* e = new QLineEdit(sahip);
      // The limit also cuts text set by the program, not just typing. A length of 0 sets neither
      // limit nor width; the two bank account rows of sekme4 use that, so that no length from the
      // table gets in the way of their numbers.
      if (a.uzunluk > 0) e->setMaxLength(a.uzunluk);
      if (a.tur == Tur::Metin && a.uzunluk > 0) ui::fitWidthToCharacters(e, qMin(a.uzunluk, 30));
      if (a.tur == Tur::Metin && a.sutun && genelmodule::KisiHesabiSutunu(QString::fromLatin1(a.sutun)))
        IbanKutusu::Hazirla(e);
      if (a.tur == Tur::Kilitli) {
        // Shown, never typed into: on the button face, so that it does not look like a box to type in.
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        // The palette is copied, changed and set back, so only this box takes the button colour. A
        // locked box without a length is made six characters wide, and a tab may widen it
        // afterwards.
        QPalette p = e->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        e->setPalette(p);
        ui::fitWidthToCharacters(e, a.uzunluk > 0 ? a.uzunluk : 6);
      }
      k = e;
      break;
    }
    case Tur::Rakam: {
      auto* e = new QLineEdit(sahip);
      if (a.uzunluk > 0) e->setMaxLength(a.uzunluk);
      // Only digits can be typed, so neither a sign nor a decimal separator gets in. The validator
      // does not filter setText, which means a loaded value is shown as it is.
      e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
      e->setAlignment(Qt::AlignRight);
      // The width is never below four characters, so a one-digit box such as the step with length
      // 1 is still four wide. Minimum and maximum are then made equal, which keeps the layout from
      // stretching it.
      ui::fitWidthToCharacters(e, qMax(a.uzunluk, 4));
      e->setMaximumWidth(e->minimumWidth());
      k = e;
      break;
    }
    case Tur::Tutar: {
      auto* n = new ui::AmountEdit(sahip);
      ui::fitWidthToCharacters(n, 13);
      n->setMaximumWidth(n->minimumWidth());
      k = n;
      break;
    }
    case Tur::Sayi: {
      auto* n = new ui::NumberEdit(sahip);
      // Used for the percentage and rate boxes, which are shown without grouping. Unlike a Tutar
      // box, a Sayi box shows a stored zero as 0 and does not go blank.
      n->setThousands(false);
      k = n;
      break;
    }
    case Tur::Tarih: {
      auto* t = new ui::MaskedDateEdit(sahip);
      // Switches on the test that PersonelKayit later asks for with passesLeaveTest; the dates
      // made by hand in sekme1 and sekme2 set it too, so that all dates follow one rule.
      t->setLeaveTest(true);
      ui::fitWidthToCharacters(t, 10);
      k = t;
      break;
    }
    case Tur::ListeMetin:
    case Tur::ListeKonum: {
      auto* c = new QComboBox(sahip);
      // The lists are still empty when the control is made; they are filled later by COMBO_DOLDUR
      // and ListeleriHazirla. The box grows with its items, and six characters is the least it
      // keeps.
      c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      c->setMinimumContentsLength(6);
      k = c;
      break;
    }
    case Tur::Onay:
      k = new QCheckBox(u8(a.etiket), sahip);
      break;
  }
  k->setObjectName(ad);
  return k;
}

}  // namespace

// A group of labelled controls, two to a row.
static QGroupBox* grupYap(QWidget* sahip, const QString& baslik, std::initializer_list<Alan> alanlar,
                          QHash<QString, QWidget*>& kayit, int sutunSayisi = 2) {
  auto* g = new QGroupBox(baslik, sahip);
  auto* d = new QGridLayout(g);
  int i = -1;
  QHBoxLayout* yan = nullptr;
  for (const Alan& a : alanlar) {
    QWidget* k = kontrolYap(a, g);
    // Each control is registered, also one without a column: FormuTemizle and the checks before a
    // save walk this hash, and w() finds controls by it. Only those with a column go into the
    // bindings. Names must be unique across the six tabs, since a second insert would replace the
    // first.
    kayit.insert(k->objectName(), k);
    if (a.sutun) baglar() << Bag{k->objectName(), QString::fromLatin1(a.sutun), a.tur};
    if (!a.etiket) {
      // The line ends with a stretch, so the control goes in one place before the end: with one
      // box and the stretch the count is 2 and the new box lands at 1. A second unlabelled control
      // would land at 2, keeping the table's order.
      if (yan) yan->insertWidget(yan->count() - 1, k);
      continue;
    }
    ++i;
    // Only labelled controls are counted, and each takes a label column and a control column. With
    // two to a row, the fourth (i = 3) goes to row 1, its label in column 2 and its box in column
    // 3.
    const int satir = i / sutunSayisi, sutun = (i % sutunSayisi) * 2;
    if (a.tur == Tur::Onay) {
      d->addWidget(k, satir, sutun, 1, 2);
      // A tick box fills both of its columns and has no line others could join. Forgetting the
      // previous line keeps an unlabelled control that follows from slipping in beside an
      // unrelated box.
      yan = nullptr;
      continue;
    }
    d->addWidget(new QLabel(u8(a.etiket), g), satir, sutun);
    yan = new QHBoxLayout;
    yan->addWidget(k);
    yan->addStretch();
    d->addLayout(yan, satir, sutun + 1);
  }
  for (int c = 1; c < sutunSayisi * 2; c += 2) d->setColumnStretch(c, 1);
  // One row below the last takes the spare height, so the controls stay at the top. Setting its
  // stretch makes that row part of the row count, which sekme1 relies on when it adds a line
  // beneath.
  d->setRowStretch(d->rowCount(), 1);
  return g;
}

// Builds the whole window and needs a certain order: the tabs and the name panel come before
// davranis_, because change tracking and the key rules are set on controls that already exist.
// Connections that index detaylar_ come after that list is filled.
void Form_Personel_Giris::olustur() {
  auto* ana = new QVBoxLayout(this);
  auto* govde = new QHBoxLayout;

  // Top: the letter tabs across the form; left: the person list.
  auto* sol = new QVBoxLayout;
  TabStrip1_ = new ui::LetterTabBar(this);
  TabStrip1_->setObjectName(QStringLiteral("TabStrip1"));
  ana->addWidget(TabStrip1_);
  ana->addLayout(govde, 1);
  CHK_ISTEN_AYRILANLAR_GOZUKMESIN_ = new QCheckBox(QStringLiteral("İşten Ayrılan Personeller Gözükmesin"), this);
  CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->setObjectName(QStringLiteral("CHK_ISTEN_AYRILANLAR_GOZUKMESIN"));
  vspPersonel_ = new GridView(this);
  vspPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  auto& s = vspPersonel_->sheet();
  // Row 0 is the heading. Column 1 holds the person's number, column 2 the full name the user
  // sees, and the hidden columns 3 and 4 the first name and surname. PERSONEL_GOSTER takes the
  // names from the hidden pair, because a full name of three words would not tell where the
  // surname begins.
  s.setMaxCols(4);
  s.setText(0, 2, QStringLiteral("Personel Adı Soyadı"));
  s.setText(0, 3, QStringLiteral("per adi"));
  s.setText(0, 4, QStringLiteral("per soyadı"));
  s.setText(0, 1, QStringLiteral("Sıra No"));
  s.setFormat(CellRange::column(1), CellFormat::integer());
  s.setColHidden(3, true);
  s.setColHidden(4, true);
  s.setColWidth(1, 7);
  s.setColWidth(2, 24);
  vspPersonel_->setOperationMode(GridView::OperationMode::Row);
  vspPersonel_->setFixedWidth(280);
  sol->addWidget(CHK_ISTEN_AYRILANLAR_GOZUKMESIN_);
  sol->addWidget(vspPersonel_, 1);
  govde->addLayout(sol);

  // Right: the person.
  auto* sag = new QVBoxLayout;
  auto* ust = new QHBoxLayout;
  lblPersonelBilgisi_ = new QLabel(this);
  lblPersonelBilgisi_->setObjectName(QStringLiteral("lblPersonelBilgisi"));
  QFont kalin = lblPersonelBilgisi_->font();
  kalin.setBold(true);
  lblPersonelBilgisi_->setFont(kalin);
  lblPersonelBilgisi_->setWordWrap(true);
  w_per_resim_ = new QLabel(this);
  w_per_resim_->setObjectName(QStringLiteral("w_per_resim"));
  w_per_resim_->setFixedSize(84, 104);
  w_per_resim_->setFrameShape(QFrame::Box);
  w_per_resim_->setAlignment(Qt::AlignCenter);
  w_per_resim_->setToolTip(QStringLiteral("Fotoğraf eklemek için tıklayınız."));
  // A label has no click signal, so the press on the picture is caught in eventFilter.
  w_per_resim_->installEventFilter(this);
  ust->addWidget(lblPersonelBilgisi_, 1);
  ust->addWidget(w_per_resim_);
  sag->addLayout(ust);

  SSTab2_ = new QTabWidget(this);
  SSTab2_->setObjectName(QStringLiteral("SSTab2"));
  // Each page is wrapped for scrolling, so a control's page is not the tab widget's page itself.
  // That is why PersonelKayit looks for the right tab with isAncestorOf.
  SSTab2_->addTab(ui::scrollablePage(sekme1()), QStringLiteral("Görev ve Durum"));
  SSTab2_->addTab(ui::scrollablePage(sekme2()), QStringLiteral("Maaş ve Sosyal Yardımlar"));
  SSTab2_->addTab(ui::scrollablePage(sekme3()), QStringLiteral("Kesintiler"));
  SSTab2_->addTab(ui::scrollablePage(sekme4()), QStringLiteral("Sicil ve Görev Yeri"));
  SSTab2_->addTab(ui::scrollablePage(sekme5()), QStringLiteral("Nüfus Bilgileri"));
  SSTab2_->addTab(ui::scrollablePage(sekme6()), QStringLiteral("Adres ve İletişim"));
  sag->addWidget(SSTab2_, 1);
  // The education level is never squeezed below its widest item: a chosen level shows whole.
  {
    auto* ogrenim = w<QComboBox>("cboOgrenimDurumu");
    ogrenim->setSizePolicy(QSizePolicy::Minimum, ogrenim->sizePolicy().verticalPolicy());
  }

  auto dugme = [this](const QString& ad, const QString& metin) {
    auto* d = new QPushButton(metin, this);
    d->setObjectName(ad);
    // In a dialog an auto-default button would be pressed by Enter. Here Enter moves between the
    // fields, so it must not set off a command such as saving.
    d->setAutoDefault(false);
    return d;
  };
  // The detail screens of the person.
  auto* detay = new QHBoxLayout;
  // The order is fixed: the connections below reach these buttons by position in detaylar_, 0 and
  // 1 for the two screens built directly and 2 to 6 for those opened by name. A new button belongs
  // at the end, or the numbers below have to move with it.
  const std::pair<const char*, const char*> detayDugmeleri[] = {
      {"Cmd_Yakinlari", "Personel Yakınları"},       {"Cmd_Matrahlar", "Vergi &Matrahı"},
      {"Cmd_Terfi", "&Terfi Bilgileri"},             {"Cmd_Hesabi", "&Hesabı"},
      {"Cmd_EmekliKesenekleri", "&Emekli Kesintileri"}, {"Cmd_Icra_Detail", "İcra, Nafaka Detay Bilgileri"},
      {"Cmd_Ozel_Kesintiler", "Özel Kesintiler"}};
  for (const auto& [ad, metin] : detayDugmeleri) {
    detaylar_ << dugme(QString::fromLatin1(ad), u8(metin));
    detay->addWidget(detaylar_.last());
  }
  detay->addStretch();
  sag->addLayout(detay);

  auto* komutlar = new QHBoxLayout;
  Command7_ = dugme(QStringLiteral("Command7"), QStringLiteral("Ö&nceki Personel"));
  Command6_ = dugme(QStringLiteral("Command6"), QStringLiteral("S&onraki  Personel"));
  auto* yeni = dugme(QStringLiteral("CmdNewRecord"), QStringLiteral("&Yeni Kayıt"));
  auto* kayit = dugme(QStringLiteral("Cmd_Save"), QStringLiteral("Ka&yıt"));
  auto* adSoyad = dugme(QStringLiteral("Cmd_Ad_Soy_Degistir"), QStringLiteral(" Ad Soyad Değiştir"));
  auto* cikis = dugme(QStringLiteral("Command3"), QStringLiteral("Çıkış (Esc)"));
  // What the last save wrote, until another person is shown or the next edit begins.
  lblKayitNotu_ = new QLabel(this);
  lblKayitNotu_->setObjectName(QStringLiteral("lblKayitNotu"));
  komutlar->addWidget(Command7_);
  komutlar->addWidget(Command6_);
  komutlar->addWidget(lblKayitNotu_, 1);
  for (QPushButton* b : {yeni, kayit, adSoyad, cikis}) komutlar->addWidget(b);
  sag->addLayout(komutlar);
  govde->addLayout(sag, 1);

  // The name-change panel.
  Frm_Ad_Soy_ = new QFrame(this);
  Frm_Ad_Soy_->setObjectName(QStringLiteral("Frm_Ad_Soy"));
  {
    auto* d = new QGridLayout(Frm_Ad_Soy_);
    auto kutu = [this](const QString& ad, bool salt) {
      auto* k = new QLineEdit(Frm_Ad_Soy_);
      k->setObjectName(ad);
      k->setMaxLength(20);
      k->setReadOnly(salt);
      return k;
    };
    txt_E_Per_ad_ = kutu(QStringLiteral("txt_E_Per_ad"), true);
    txt_E_Per_Soyad_ = kutu(QStringLiteral("txt_E_Per_Soyad"), true);
    txt_Y_Per_Ad_ = kutu(QStringLiteral("txt_Y_Per_Ad"), false);
    txt_Y_Per_Soyad_ = kutu(QStringLiteral("txt_Y_Per_Soyad"), false);
    auto* eski = new QGroupBox(QStringLiteral(" Eski Personel Bilgileri"), Frm_Ad_Soy_);
    auto* ed = new QGridLayout(eski);
    ed->addWidget(new QLabel(QStringLiteral(" Eski Adı"), eski), 0, 0);
    ed->addWidget(txt_E_Per_ad_, 0, 1);
    ed->addWidget(new QLabel(QStringLiteral(" Eski Soyadı"), eski), 1, 0);
    ed->addWidget(txt_E_Per_Soyad_, 1, 1);
    auto* yeniler = new QGroupBox(QStringLiteral(" Yeni Personel Bilgileri"), Frm_Ad_Soy_);
    auto* yd = new QGridLayout(yeniler);
    yd->addWidget(new QLabel(QStringLiteral(" Yeni Adı"), yeniler), 0, 0);
    yd->addWidget(txt_Y_Per_Ad_, 0, 1);
    yd->addWidget(new QLabel(QStringLiteral(" Yeni Soyadı"), yeniler), 1, 0);
    yd->addWidget(txt_Y_Per_Soyad_, 1, 1);
    d->addWidget(eski, 0, 0);
    d->addWidget(yeniler, 0, 1);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), Frm_Ad_Soy_);
    tamam->setObjectName(QStringLiteral("Cmd_Tamam"));
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), Frm_Ad_Soy_);
    vazgec->setObjectName(QStringLiteral("Cmd_Vazgec"));
    for (QPushButton* b : {tamam, vazgec}) b->setAutoDefault(false);
    auto* dd = new QHBoxLayout;
    dd->addStretch();
    dd->addWidget(tamam);
    dd->addWidget(vazgec);
    d->addLayout(dd, 1, 0, 1, 2);
    connect(tamam, &QPushButton::clicked, this, [this] {
      // The panel closes only when the rename went through; after a refusal it stays open with the
      // typed names. Hiding it is enough to unlock the form, since eventFilter reacts to the hide
      // event.
      if (AdSoyadDegistir(txt_Y_Per_Ad_->text(), txt_Y_Per_Soyad_->text())) Frm_Ad_Soy_->hide();
    });
    connect(vazgec, &QPushButton::clicked, Frm_Ad_Soy_, &QWidget::hide);
  }
  ui::makePanel(Frm_Ad_Soy_, QStringLiteral("Personel Ad Soyad Değiştirme"), false);
  // However the panel closes (Tamam, Vazgeç, Esc), the form is given back.
  Frm_Ad_Soy_->installEventFilter(this);

  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  davranis_->bindCaptionKeys();
  davranis_->setEscapeHandler([this] { close(); });
  davranis_->setSaveQuestion({QStringLiteral("Değişen Bilgileri Kaydedeyim mi?"), QStringLiteral("Değişen Bilgiler Var !"),
                              ui::Icon::Warning, ui::Buttons::YesNoCancel, ui::Answer::Cancel});
  davranis_->setSaveQuestionNeedsWriteRight(true);
  // The leave question saves through the same method as the save button, so its result decides
  // whether the user may go on: false keeps the person on the form.
  davranis_->setSaveHandler([this] { return PersonelKayit(); });
  davranis_->trackAllChanges();
  davranis_->setSaveNote(lblKayitNotu_);
  // These three controls do not belong to the person's row: one filters the list and two are the
  // boxes of the name panel. Tracking has just connected them along with the rest, so it is undone
  // afterwards; otherwise ticking the filter would bring up the save question.
  for (QWidget* k : {static_cast<QWidget*>(CHK_ISTEN_AYRILANLAR_GOZUKMESIN_), static_cast<QWidget*>(txt_Y_Per_Ad_),
                     static_cast<QWidget*>(txt_Y_Per_Soyad_)})
    disconnect(k, nullptr, davranis_, nullptr);
  // An amount typed in the deductions grid counts as an edit of the person through this
  // connection, so the leave question covers it as well.
  connect(Sp_Diger_Kesintiler_, &GridView::cellChanged, davranis_, &ui::FormBehavior::markChanged);
  // These lists, options and the policy tick box move on with the arrows as well as with Enter;
  // the other lists, options and tick boxes keep the arrows for choosing.
  for (const char* ad : {"W_Per_Nufus_Ilce", "W_Per_Nufus_Ili", "W_Per_Nufus_Uyrugu", "W_per_nufus_cinsiyet_erkek",
                         "W_per_nufus_cinsiyet_kiz", "W_Per_Nufus_Medeni", "W_Per_Nufus_Kan_Grubu", "W_Per_Nufus_Dini",
                         "CMB_OzurluHukumlu", "W_Per_Sicil_Bransi", "W_Per_Sinifi", "OptHizTasra", "OptHizMerkez",
                         "Chk_OzelSigortaPolice"})
    if (auto* k = findChild<QWidget*>(QLatin1String(ad))) davranis_->setKeyMoves(k, ui::KeyMoves::All);

  connect(Command6_, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Command7_, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(kayit, &QPushButton::clicked, this, [this] { PersonelKayit(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  connect(adSoyad, &QPushButton::clicked, this, &Form_Personel_Giris::adSoyadPaneliniAc);
  connect(yeni, &QPushButton::clicked, this, [this] {
    // The present person is settled first, because the new one is shown from inside the dialog: it
    // calls PersonelEkle, which appends a row and moves there without asking again. The dialog
    // lives on the stack and is gone when this function ends.
    if (!gecmeyeIzin()) return;
    frmPersonelKayit f(haklar_, [this](int no, const QString& ad, const QString& soyad) { PersonelEkle(no, ad, soyad); },
                       this);
    ui::execModal(f);
  });
  connect(detaylar_[0], &QPushButton::clicked, this, [this] {
    // The question comes first, so the detail screen starts from a stored row and not from edits
    // still open here. It gets gezgin_ and can move this form to the previous or next person while
    // it is open.
    if (!gecmeyeIzin() || aktifNo_ <= 0) return;
    Form_Yakin_Bilgi f(haklar_, aktifNo_, gezgin_, this);
    ui::execModal(f);
  });
  connect(detaylar_[1], &QPushButton::clicked, this, [this] {
    if (!gecmeyeIzin() || aktifNo_ <= 0) return;
    Form_Personel_Matrahlar f(haklar_, aktifNo_, gezgin_, {}, this);
    ui::execModal(f);
  });
  const std::pair<int, const char*> digerleri[] = {{2, "frmTerfiPersonel"},
                                                   {3, "Form_Per_Maas_Ayrinti"},
                                                   {4, "frmEmekliKesintileriPersonel"},
                                                   {5, "FrmIcraGirisi"},
                                                   {6, "Form_Ozel_Kesintiler"}};
  for (const auto& [i, ad] : digerleri) {
    const QString formAdi = QString::fromLatin1(ad);
    // A button whose screen is not registered stays disabled. Names and positions must agree with
    // detayDugmeleri above.
    detaylar_[i]->setEnabled(Ekranlar::Kayitli(formAdi));
    const bool soru = i <= 4;  // the garnishment and special-deduction screens are opened without it
    connect(detaylar_[i], &QPushButton::clicked, this, [this, formAdi, soru] { detayAc(formAdi, soru); });
  }
}

QWidget* Form_Personel_Giris::sekme1() {
  auto* sayfa = new QWidget;
  auto* d = new QGridLayout(sayfa);
  QGroupBox* temel = nullptr;
  // The four indicator boxes have no column: gostergeleriHesapla fills them from the grade, step
  // and duty, and kaydaYaz reads them back by hand. Rows with a null label share the line of the
  // row before, which gives pairs such as grade and step.
  d->addWidget(temel = grupYap(sayfa, QStringLiteral("Temel Bilgiler"),
                       {{"W_Per_Gorevi", "Per_Gorev", Tur::ListeMetin, 0, " Görevi"},
                        {"W_Per_Derece", "Per_Derece", Tur::Rakam, 2, " Fiili Dr/Kd"},
                        {"W_Per_Kademe", "Per_Kademe", Tur::Rakam, 1, nullptr},
                        {"W_Per_Gosterge", nullptr, Tur::Kilitli, 6, " Fiili Göst/EkGöst"},
                        {"W_Per_Ek_G", nullptr, Tur::Kilitli, 6, nullptr},
                        {"W_Per_K_Der", "Per_Muktesep_Derece", Tur::Rakam, 2, " Emekli Dr/Kd"},
                        {"W_Per_K_Kad", "Per_Muktesep_Kademe", Tur::Rakam, 1, nullptr},
                        {"W_Per_Muk_Gostergesi", nullptr, Tur::Kilitli, 6, " Emek.Gös/EkGös"},
                        {"W_Per_Muk_EkGos", nullptr, Tur::Kilitli, 6, nullptr},
                        {"txtEm_Il_Ek_Gost", "Per_Muktesep_IlaveEkGos", Tur::Rakam, 4, " Em. İlave Ek Göst"},
                        {"W_Per_KidemYili", "Per_KidemYili", Tur::Rakam, 2, " Kıdem Yılı/Ayı"},
                        {"W_Per_KidemAy", "Per_KidemAy", Tur::Rakam, 2, nullptr}},
                       alanlar_),
               0, 0);
  // The indicator boxes show what the salary run takes; where it takes them from is said here.
  for (const char* ad : {"W_Per_Gosterge", "W_Per_Ek_G", "W_Per_Muk_Gostergesi", "W_Per_Muk_EkGos"})
    alanlar_.value(QString::fromLatin1(ad))->setToolTip(kGostergeKaynagi);
  {
    auto* not_ = new QLabel(kGostergeKaynagi, temel);
    not_->setObjectName(QStringLiteral("lblGostergeKaynagi"));
    not_->setWordWrap(true);
    auto* g = static_cast<QGridLayout*>(temel->layout());
    // Seven labelled controls fill rows 0 to 3, and grupYap gave the stretch to row 4, so the row
    // count is 5 here. The note goes to row 5, the stretch of row 4 is taken away and row 6 gets
    // it; otherwise a gap would open between the boxes and the note.
    const int satir = g->rowCount();
    g->setRowStretch(satir - 1, 0);
    g->addWidget(not_, satir, 0, 1, g->columnCount());
    g->setRowStretch(satir + 1, 1);
  }

  // The kind of personnel and the process.
  auto* durumGrubu = new QGroupBox(QStringLiteral("Personel Durumu"), sayfa);
  auto* dd = new QGridLayout(durumGrubu);
  optUcretli_ = new QButtonGroup(this);
  for (int i = 0; i < 13; ++i) {
    auto* r = new QRadioButton(u8(kTurlar[i]), durumGrubu);
    r->setObjectName(QStringLiteral("optUcretli_%1").arg(i));
    // The loop number becomes the button id, so checkedId is what gets stored and button() finds
    // the option again on loading. turlar_ keeps the same order for turRengi and the default.
    optUcretli_->addButton(r, i);
    turlar_ << r;
    dd->addWidget(r, i, 0, 1, 2);
  }
  auto* kadro = new QComboBox(durumGrubu);
  kadro->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  kadro->setObjectName(QStringLiteral("W_Per_KadroDurumu"));
  // The process code and its date are made by hand but registered, so clearing and the date check
  // reach them. They are not in the bindings: both directions need extra steps, done in
  // kayittanDoldur and kaydaYaz.
  alanlar_.insert(kadro->objectName(), kadro);
  auto* islemTarihi = new ui::MaskedDateEdit(durumGrubu);
  islemTarihi->setObjectName(QStringLiteral("W_Islem_Tarihi"));
  islemTarihi->setLeaveTest(true);
  ui::fitWidthToCharacters(islemTarihi, 10);
  alanlar_.insert(islemTarihi->objectName(), islemTarihi);
  // Kept as a member because islemKoduKurali changes its text with the chosen code.
  Label1_23_ = new QLabel(QStringLiteral(" İşlem Tarihi"), durumGrubu);
  Label1_23_->setObjectName(QStringLiteral("Label1_23"));
  dd->addWidget(new QLabel(QStringLiteral(" İşlem Kodu"), durumGrubu), 13, 0);
  dd->addWidget(kadro, 13, 1);
  dd->addWidget(Label1_23_, 14, 0);
  dd->addWidget(islemTarihi, 14, 1, Qt::AlignLeft);
  dd->setColumnStretch(1, 1);
  d->addWidget(durumGrubu, 0, 1, 2, 1);

  // Two of these ticks have no column. chk_EkdersAGI is a part of Per_AYAR and is read and written
  // through its own helpers; check_sendika is read apart from the row and passed to the save as a
  // separate argument.
  auto* isaretler = grupYap(sayfa, QString(),
                            {{"chk15102008Sonrasi", "Per_15102008Sonrasi", Tur::Onay, 0, "01.10.2008 Sonrası Memuriyete Girdi"},
                             {"chkLojmanTazminatiVar", "Per_Lojman_Tazminati_Var", Tur::Onay, 0, "Lojman Tazminatı Alıyor"},
                             {"ChkVekil", "Per_Vekilmi", Tur::Onay, 0, "Vekil"},
                             {"chkTorbaKadro", "Per_TorbaKadro", Tur::Onay, 0, "Torba Kadro"},
                             {"C_666", "Per_666", Tur::Onay, 0, "666 Sayılı K.ye Tabi"},
                             {"chk_EkdersAGI", nullptr, Tur::Onay, 0, "Ek Derste AGI Hesaplama"},
                             {"check_sendika", nullptr, Tur::Onay, 0, "Toplu Sözleşme Bedeli"},
                             {"chkEkOdemeAlmiyor", "Per_EkOdemeAlmiyor", Tur::Onay, 0, "Ek Ödeme Almıyor"},
                             {"CHK_BASKA_KURUMDA_CALISIYOR", "Per_BaskaKurumdaCalisiyor", Tur::Onay, 0,
                              "BAŞKA KURUMDA ÇALIŞIYOR"},
                             {"CHK_RESMI_GOREVI_VAR", "Per_ResmiGoreviVar", Tur::Onay, 0, "RESMİ GÖREVİ VAR"},
                             {"CHK_VAZIFE_HARP_MALULU", "Per_VazifeHarpMalulu", Tur::Onay, 0, "Vazife/Harp Malülü"}},
                            alanlar_);
  d->addWidget(isaretler, 1, 0);
  d->setRowStretch(2, 1);
  return sayfa;
}

QWidget* Form_Personel_Giris::sekme2() {
  auto* sayfa = new QWidget;
  auto* d = new QGridLayout(sayfa);
  auto* diger = grupYap(sayfa, QStringLiteral("Diğer Bilgiler"),
                        {{"W_Per_Makam_Gosterge", "Per_Makam_Gosterge", Tur::Rakam, 6, " Makam Taz.Göst"},
                         {"mskOzellestirmeToplami", "Per_OzellestirmeToplami", Tur::Tutar, 0, " Özelleştirme Topl."},
                         {"W_Per_Maas_Orani", "Per_Maas_Orani_Esas", Tur::Metin, 5, " Maaş Oranı-X/Y"},
                         {"W_Per_Maas_Yuzdesi", "Per_Maas_Orani", Tur::Sayi, 0, " Maaş Yüzdesi %"},
                         {"cboOgrenimDurumu", "Per_OgrenimDurumu", Tur::ListeMetin, 0, " Öğrenim Durumu"},
                         {"W_Per_Tayin_Bedeli", "Per_Tayin_Cesidi", Tur::ListeKonum, 0, " Tayın Bedeli Türü"},
                         {"W_Per_SakatlikDerecesi", "Per_Sakatlik_Derece", Tur::ListeMetin, 0, " Sakatlık Derecesi"},
                         {"W_Per_Gorev2", "Per_Gorev_2", Tur::Tutar, 0, " 2.Görev Bedeli"},
                         {"txtSozlesmeBitisTarihi", "Per_SozlesmeBitisTarihi", Tur::Tarih, 0, " Sözleşme Bitiş Tarihi"},
                         {"Txt_SabitEkOdeme", "Per_SabitEkOdeme", Tur::Tutar, 0, " Sabit Ek Ödeme"}},
                        alanlar_);
  fraIkinciGorevOtomatik_ = new QFrame(diger);
  fraIkinciGorevOtomatik_->setObjectName(QStringLiteral("fraIkinciGorevOtomatik"));
  {
    auto* h = new QHBoxLayout(fraIkinciGorevOtomatik_);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral(" 2.Görev Otomatik Hesaplansın"), fraIkinciGorevOtomatik_));
    ikinciEvet_ = new QRadioButton(QStringLiteral("Evet"), fraIkinciGorevOtomatik_);
    ikinciEvet_->setObjectName(QStringLiteral("optIkinciGorevEvet"));
    ikinciHayir_ = new QRadioButton(QStringLiteral("Hayır"), fraIkinciGorevOtomatik_);
    ikinciHayir_->setObjectName(QStringLiteral("optIkinciGorevHayir"));
    h->addWidget(ikinciEvet_);
    h->addWidget(ikinciHayir_);
    h->addStretch();
    // Ten labelled controls fill rows 0 to 4 and the stretch has row 5, so the frame goes below
    // them in row 6, across all four columns. More table rows above would need this number raised.
    static_cast<QGridLayout*>(diger->layout())->addWidget(fraIkinciGorevOtomatik_, 6, 0, 1, 4);
  }
  d->addWidget(diger, 0, 0);
  // The spouse status has no column here, because loading also compares it with the family
  // allowance mark and enables the list only for "Evli". The last argument puts one control on
  // each row.
  d->addWidget(grupYap(sayfa, QStringLiteral("Sosyal Yardımlar"),
                       {{"W_Per_Medeni", "Per_MedeniHal", Tur::ListeMetin, 0, " Medeni Hali"},
                        {"W_Per_Es_Durumu", nullptr, Tur::ListeKonum, 0, " Eş Durumu"},
                        {"W_Per_Cocuk_Sayisi_0_6", "Per_CocukSayisi_0_6", Tur::Rakam, 2, " Çocuk Sayısı 0-6"},
                        {"W_Per_Cocuk_Sayisi_7_18", "Per_CocukSayisi_7_18", Tur::Rakam, 2, " Çocuk Sayısı 7-18"},
                        {"TXT_COCUKSAYISI_0_6_ENGELLI", "Per_CocukSayisi_0_6_Engelli", Tur::Rakam, 2,
                         " Engelli Çocuk 0-6"},
                        {"TXT_COCUKSAYISI_7_18_ENGELLI", "Per_CocukSayisi_7_18_Engelli", Tur::Rakam, 2,
                         " Engelli Çocuk 7-18"},
                        {"W_Per_Cocuk_Sayisi_18_Ustu", "Per_CocukSayisi_18_Ustu", Tur::Rakam, 2, " 18 Yaş Üstü"}},
                       alanlar_, 1),
               1, 0);

  auto* dil = new QGroupBox(QStringLiteral("Yabancı Dil Tazminat Düzeyleri"), sayfa);
  auto* dd = new QGridLayout(dil);
  dd->addWidget(new QLabel(QStringLiteral("Düzey"), dil), 0, 1);
  dd->addWidget(new QLabel(QStringLiteral("Başlangıç"), dil), 0, 2);
  dd->addWidget(new QLabel(QStringLiteral("Bitiş"), dil), 0, 3);
  // The two sets of suffixes differ. The level of the first language has no suffix but its dates
  // have "1"; for the second both use "2". The date pair without a suffix belongs to no single
  // language and is shown on the "Genel" row.
  const char* sonekler[] = {"", "2", "3", "4", "5", "6"};
  const char* tarihSonekleri[] = {"", "1", "2", "3", "4", "5", "6"};
  for (int i = 0; i < 6; ++i) {
    auto* seviye = new QComboBox(dil);
    seviye->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    seviye->setObjectName(QStringLiteral("W_Per_Yabanci_Dil_Goster%1").arg(QLatin1String(sonekler[i])));
    alanlar_.insert(seviye->objectName(), seviye);
    dd->addWidget(new QLabel(QStringLiteral(" %1. Dil").arg(i + 1), dil), i + 1, 0);
    dd->addWidget(seviye, i + 1, 1);
  }
  // Seven start and end dates: the unnumbered pair and pairs 1..6.
  for (int i = 0; i < 7; ++i) {
    for (int j = 0; j < 2; ++j) {
      auto* t = new ui::MaskedDateEdit(dil);
      ui::fitWidthToCharacters(t, 10);
      t->setObjectName(QStringLiteral("W_Per_Yabanci_Dil_%1%2").arg(j == 0 ? QStringLiteral("Baslangic") : QStringLiteral("Bitis"),
                                                                   QLatin1String(tarihSonekleri[i])));
      t->setLeaveTest(true);
      alanlar_.insert(t->objectName(), t);
      // Widget and column names are built from different words: with j = 0 and suffix "3" the box
      // W_Per_Yabanci_Dil_Baslangic3 is bound to Per_YDilBaslamaTarihi3. A pair whose column is
      // not found is skipped without a message by load and save.
      baglar() << Bag{t->objectName(),
                      QStringLiteral("Per_YDil%1Tarihi%2").arg(j == 0 ? QStringLiteral("Baslama") : QStringLiteral("Bitis"),
                                                            QLatin1String(tarihSonekleri[i])),
                      Tur::Tarih};
      // The unnumbered pair goes to row 7, beneath the six languages; pair i goes to row i, next
      // to the level box of language i, which was placed on row i + 1 of its zero-based loop.
      if (i == 0)
        dd->addWidget(t, 7, 2 + j);
      else
        dd->addWidget(t, i, 2 + j);
    }
  }
  dd->addWidget(new QLabel(QStringLiteral(" Genel"), dil), 7, 0);
  auto* miktar = new ui::AmountEdit(dil);
  miktar->setObjectName(QStringLiteral("W_Yab_Dil_Miktari"));
  alanlar_.insert(miktar->objectName(), miktar);
  baglar() << Bag{miktar->objectName(), QStringLiteral("Per_Yab_Dil_Miktari"), Tur::Tutar};
  dd->addWidget(new QLabel(QStringLiteral(" Bulgarca Tutarı"), dil), 8, 0);
  dd->addWidget(miktar, 8, 1);
  dd->setRowStretch(9, 1);
  d->addWidget(dil, 0, 1, 2, 1);
  d->setRowStretch(2, 1);
  return sayfa;
}

QWidget* Form_Personel_Giris::sekme3() {
  auto* sayfa = new QWidget;
  auto* d = new QHBoxLayout(sayfa);
  QVBoxLayout* sutunlar[3];
  // The loop variable is a reference to the pointer, so the array itself is filled. The groups of
  // a column appear in the order of the calls below, and the stretch added at the end keeps them
  // at the top.
  for (QVBoxLayout*& s : sutunlar) {
    s = new QVBoxLayout;
    d->addLayout(s);
  }
  d->addStretch();
  // The Oyak list is not in the bindings and is handled by hand by its position. The second
  // disciplinary amount has no label and stands beside the first.
  sutunlar[0]->addWidget(grupYap(sayfa, QStringLiteral("Kişisel Kesintiler"),
                       {{"chkKefaletKesintisi", "Per_Kefalet_Varmi", Tur::Onay, 0, "Kefalet Kesintisi Var"},
                        {"chkIlksanKesintisi", "Per_Ilksan_Varmi", Tur::Onay, 0, "İlksan Kesintisi Var"},
                        {"W_Per_Sendika_Adi", "Per_Sendika_Adi", Tur::ListeMetin, 0, " Sendika Adı"},
                        {"W_Per_Sendika_No", "Per_Sendika_No", Tur::Metin, 30, " Sendika No"},
                        {"W_Per_Oyak_Kesinti_Kodu", nullptr, Tur::ListeKonum, 0, " Oyak Kesintisi"},
                        {"W_Per_Ilksan_Ikraz", "Per_Ilksan_Ikraz", Tur::Tutar, 0, " İlksan İkrazı"},
                        {"W_Per_DisiplinCezasi_0", "Per_Disiplin_Cezasi1", Tur::Tutar, 0, " Disiplin Cezası"},
                        {"W_Per_DisiplinCezasi_1", "Per_Disiplin_Cezasi2", Tur::Tutar, 0, nullptr}},
                       alanlar_, 1));
  sutunlar[1]->addWidget(grupYap(sayfa, QStringLiteral("Emekli Sandığı Kesintileri"),
                       {{"W_Per_As_Borc", "Per_Askerlik_Borcu", Tur::Tutar, 0, " Askerlik Borcu"},
                        {"W_Per_As_Borc_Top", "Per_Askerlik_Borcu_Top", Tur::Tutar, 0, " Toplam Borç"},
                        {"W_Per_As_Borc_Odenen", "Per_Askerlik_Odenen", Tur::Tutar, 0, " Ödenen"},
                        {"W_Per_Ikraz", "Per_Ikraz", Tur::Tutar, 0, " İkraz"},
                        {"W_Per_Silah_Kes", "Per_Silah_Kes", Tur::Tutar, 0, " İnzibati Para Cezası"}},
                       alanlar_, 1));
  sutunlar[1]->addWidget(grupYap(sayfa, QStringLiteral("İcra ve Nafaka Kesinti Bilgileri"),
                       {{"W_Per_Icra", "Per_Icra", Tur::Tutar, 0, " İcra Kesintisi"},
                        {"W_Per_Icra_Top", "Per_Icra_Top", Tur::Tutar, 0, " Toplam Borç"},
                        {"W_Per_Icra_Odenen", "Per_Icra_Odenen", Tur::Tutar, 0, " Ödenen"},
                        {"W_Per_Nafaka", nullptr, Tur::Tutar, 0, " Nafaka"}},
                       alanlar_, 1));
  sutunlar[0]->addWidget(grupYap(sayfa, QStringLiteral("Özel Sigorta Bilgileri"),
                       {{"Chk_OzelSigortaPolice", "Per_OzelSigortaPolice", Tur::Onay, 0, "Poliçe 07.10.2001 Öncesi"},
                        {"W_Per_OzelSigorta", "Per_Ozel_Sigorta", Tur::Tutar, 0, " Aylık Tutar"},
                        {"W_Per_OzelSigorta_Top", "Per_Ozel_Sigorta_Top", Tur::Tutar, 0, " Toplam"},
                        {"W_Per_OzelSigorta_Odenen", "Per_Ozel_Sigorta_Odenen", Tur::Tutar, 0, " Ödenen"}},
                       alanlar_, 1));
  // The box accepts 30 characters but is shown 15 wide, so a long number scrolls instead of
  // widening the column.
  ui::fitWidthToCharacters(w<QLineEdit>("W_Per_Sendika_No"), 15);
  {
    auto* bes = grupYap(sayfa, QStringLiteral("Bireysel Emeklilik Bilgileri"),
                        {{"TXT_BES_SIRKET_KODU", nullptr, Tur::Rakam, 5, " BES Şirketi"},
                         {"TXT_BES_SIRKET_ADI", nullptr, Tur::Kilitli, 0, " "},
                         {"W_Per_Bireysel_Emeklilik", "Per_Bireysel_Emeklilik", Tur::Tutar, 0, " Ödediği Aidat Tutarı"},
                         {"TXT_BES_ORANI", "Per_BireyselEmeklilikOrani", Tur::Sayi, 0, " BES Kesinti Oranı"}},
                        alanlar_, 1);
    auto* kod = w<QLineEdit>("TXT_BES_SIRKET_KODU");
    // Replaces the digits-only rule of the table. The limit of five characters alone would let
    // 99999 through; this one keeps typed codes at 32767 or below.
    kod->setValidator(new QIntValidator(0, 32767, kod));
    auto* ad = w<QLineEdit>("TXT_BES_SIRKET_ADI");
    ad->setAlignment(Qt::AlignLeft);
    {
      // The company's whole name under its code, across the label column: the longest standard name
      // does not fit beside a label.
      auto* izgara = static_cast<QGridLayout*>(bes->layout());
      // With one control to a row, the code is on row 0 and the name on row 1. Deleting the label
      // takes it out of the grid, the box is taken from its line, and then it is placed again over
      // both columns. This depends on the name being the second entry of the table.
      delete izgara->itemAtPosition(1, 0)->widget();
      izgara->itemAtPosition(1, 1)->layout()->removeWidget(ad);
      izgara->addWidget(ad, 1, 0, 1, 2);
      ui::fitWidthToCharacters(ad, 36);
    }
    auto* secici = new QPushButton(QStringLiteral("..."), bes);
    secici->setObjectName(QStringLiteral("CMD_BES_SIRKET_KODU"));
    secici->setAutoDefault(false);
    // Position 1 in the line of row 0 lies between the code box and its stretch, so the button
    // sits right beside the code.
    static_cast<QHBoxLayout*>(static_cast<QGridLayout*>(bes->layout())->itemAtPosition(0, 1)->layout())
        ->insertWidget(1, secici);
    connect(secici, &QPushButton::clicked, this, [this, kod] {
      TanimSecimiKaydi s;
      // Only the code is set. The name follows from the code's textChanged rule, the same way as
      // for a typed code; a cancelled choice changes nothing.
      if (Tanimlar::KodSec(this, QStringLiteral("BES_Sirketleri"), s))
        kod->setText(QString::number(int(MGenel::NullToCurrency(s.SecilenKod).toDouble())));
    });
    sutunlar[2]->addWidget(bes);
  }
  sutunlar[1]->addWidget(grupYap(sayfa, QStringLiteral("Rapor Günleri"),
                       {{"W_Per_BuAy_Rap_Gun", "Per_Bu_Ay_Rapor_Gun", Tur::Rakam, 3, " Bu Ay"},
                        {"W_Per_Toplam_Rapor_Gun", "Per_Toplam_Rapor_Gun", Tur::Rakam, 3, " Önc.Ay.Top."},
                        {"txtHeyet_Rapor_Gun", "Per_Heyet_Rapor_Gun", Tur::Rakam, 3, " Heyet Raporu"}},
                       alanlar_, 1));
  sutunlar[2]->addWidget(grupYap(sayfa, QStringLiteral("Lojman Kesintisi"),
                       {{"W_Per_Loj_M2", "Per_LojmanM2", Tur::Rakam, 4, " Lojman m²"},
                        {"W_Per_LojmanKesintisi", "Per_Lojman_Kes", Tur::Tutar, 0, " Lojman Kesintisi"}},
                       alanlar_, 1));
  auto* digerKesinti = new QGroupBox(QStringLiteral("Diğer Kesintiler"), sayfa);
  Sp_Diger_Kesintiler_ = new GridView(digerKesinti);
  Sp_Diger_Kesintiler_->setObjectName(QStringLiteral("Sp_Diger_Kesintiler"));
  auto& s = Sp_Diger_Kesintiler_->sheet();
  s.setMaxCols(2);
  // Ten rows for the ten columns Per_Diger_Kes1 to Per_Diger_Kes10: grid row i + 1 holds the value
  // with index i in both load and save. The name column is locked, since the names come from the
  // period's list and not from the person.
  s.setMaxRows(10);
  s.setText(0, 1, QStringLiteral("Kesinti Adı"));
  s.setText(0, 2, QStringLiteral("Tutar"));
  s.setFormat(CellRange::column(2), CellFormat::number(2, 0, 999999999999.99, true));
  s.setColWidth(1, 20);
  s.setColWidth(2, 13);
  s.setLocked(CellRange::column(1), true);
  Sp_Diger_Kesintiler_->setMinimumHeight(250);
  (new QVBoxLayout(digerKesinti))->addWidget(Sp_Diger_Kesintiler_);
  sutunlar[2]->addWidget(digerKesinti);
  for (QVBoxLayout* s : sutunlar) s->addStretch();
  return sayfa;
}

QWidget* Form_Personel_Giris::sekme4() {
  auto* sayfa = new QWidget;
  auto* d = new QGridLayout(sayfa);
  d->addWidget(grupYap(sayfa, QStringLiteral("Sicil Numaraları"),
                       {{"W_Per_Sicil_Mebsis_No", "Per_Mebsis_No", Tur::Metin, 10, " Mebsis No"},
                        {"W_Per_Sicil_Kurulus_Sicil_No", "Per_Kurulus_Sicil_No", Tur::Metin, 10, " Kuruluş Sicil No"},
                        {"W_Per_Sicil_Emekli_Sicil_No", "Per_Emekli_Sicil_No", Tur::Metin, 10, " Emekli Sicil No"},
                        {"W_Per_SSK_Sicil_No", "Per_SSK_Sicil_No", Tur::Metin, 15, " SSK Sicil No"},
                        {"W_Per_Sicil_Ilksan_Sicil_No", "Per_Ilksan_Sicil_No", Tur::Metin, 10, " İlksan Sicil No"},
                        {"W_Per_Sicil_Saymanlik_Per_Karti", "Per_Saymanlik_Personel_Karti", Tur::Metin, 15,
                         " Saymanlık Kişi No"},
                        {"txtDosyaNo", "Per_DosyaNo", Tur::Metin, 20, " Dosya No"},
                        {"txtSaglikKarneNo", "Per_SaglikKarneNo", Tur::Metin, 20, " Sağlık Karne No"},
                        {"W_Per_Nufus_Vergi_Kimlik_No", "Per_Vergi_No", Tur::Metin, 15, " Vergi Kimlik No"},
                        {"W_Per_Sicil_Banka_Hesap_No", "Per_Banka_Hesap_No", Tur::Metin, 0, " Banka No (IBAN) 1"},
                        {"W_Per_Sicil_Banka_Hesap_No_1", "Per_Banka_Hesap_No_1", Tur::Metin, 0,
                         " Banka No (IBAN) 2"}},
                       alanlar_),
               0, 0);
  {
    auto* personel = grupYap(sayfa, QStringLiteral("Personel Bilgileri"),
                             {{"CMB_OzurluHukumlu", "Per_OzurluHukumlu", Tur::ListeKonum, 0, " Özürlü / Hükümlü"},
                              {"W_Per_Sicil_Bransi", "Per_Brans", Tur::ListeMetin, 0, " Branşı"},
                              {"W_Per_Sinifi", "Per_Sinifi", Tur::ListeKonum, 0, " Hizmet Sınıfı"},
                              {"W_Kadro", "Per_Kadro", Tur::Metin, 3, " Kadro Derecesi"},
                              {"W_Per_Sicil_Gorev_Yeri_Okul", "Per_Gorev_Yeri_Okul", Tur::Metin, 50, " Görev Yeri"},
                              {"W_Per_Sicil_Gorev_Yeri_Ilce", "Per_Gorev_Yeri_Il_Ilce", Tur::Metin, 25, " Görev Yeri İl/İlçe"},
                              {"W_Per_Geldigi_Kurum_Adi", "Per_Geldigi_Kurum_Adi", Tur::Metin, 25, " Geldiği Kurum"},
                              {"W_Per_Mezun_Old_Okul", "Per_Mezun_Old_Okul", Tur::Metin, 25, " Mezun Olduğu Okul"},
                              {"W_Per_Sicil_Ise_Ilk_Giris_Tarihi", nullptr, Tur::Tarih, 0, " İşe İlk Giriş Tarihi"},
                              {"W_Per_Sicil_Kurulusa_Ilk_Giris_Tarihi", "Per_Kurulusa_Ilk_Giris_Tarihi", Tur::Tarih, 0,
                               " Kuruluşa İlk Giriş"},
                              {"TXT_ISKUR_MeslekKodu", "Per_ISKUR_MeslekKodu", Tur::Metin, 10, " İşkur Meslek Kodu"},
                              {"TXT_ISKUR_MeslekTanimi", nullptr, Tur::Kilitli, 0, nullptr}},
                             alanlar_);
    auto* tanim = w<QLineEdit>("TXT_ISKUR_MeslekTanimi");
    tanim->setAlignment(Qt::AlignLeft);
    tanim->setMinimumWidth(160);
    auto* secici = new QPushButton(QStringLiteral("..."), personel);
    secici->setObjectName(QStringLiteral("CMD_ISKUR_MeslekKodu"));
    secici->setAutoDefault(false);
    auto* yer = new QHBoxLayout;
    merkez_ = new QRadioButton(QStringLiteral("Merkez"), personel);
    merkez_->setObjectName(QStringLiteral("OptHizMerkez"));
    tasra_ = new QRadioButton(QStringLiteral("Taşra"), personel);
    tasra_->setObjectName(QStringLiteral("OptHizTasra"));
    yer->addWidget(new QLabel(QStringLiteral(" Hizmet Yeri"), personel));
    yer->addWidget(merkez_);
    yer->addWidget(tasra_);
    yer->addStretch();
    yer->addWidget(secici);
    // Eleven labelled controls fill rows 0 to 5, so the line with the place of service goes to row
    // 6 across all four columns. The description box has no label and stands beside the code.
    static_cast<QGridLayout*>(personel->layout())->addLayout(yer, 6, 0, 1, 4);
    connect(secici, &QPushButton::clicked, this, [this] {
      TanimSecimiKaydi s;
      // Setting the code also sets its description and both tool tips through the textChanged
      // rule, so nothing more is needed here.
      if (Tanimlar::KodSec(this, QStringLiteral("ISKUR_MeslekKodlari"), s))
        w<QLineEdit>("TXT_ISKUR_MeslekKodu")->setText(s.SecilenKod);
    });
    d->addWidget(personel, 1, 0);
  }
  d->addWidget(grupYap(sayfa, QStringLiteral("Nakil Gitme Bilgileri"),
                       {{"txt_Nak_Git_Yer", "Per_NakilGittigiYer", Tur::Metin, 25, " Gittiği Yer"},
                        {"txt_Nak_Belge_No", "Per_Nakil_Belge_No", Tur::Metin, 15, " Belge No"},
                        {"txtNakilAtamaTarihi", "Per_NakilAtamaTarihi", Tur::Tarih, 0, " Atama Tarihi"},
                        {"txtNakilTebligTarihi", "Per_NakilTebligTarihi", Tur::Tarih, 0, " Tebliğ Tarihi"},
                        {"txtNakilAyrilmaTarihi", "Per_Tayin_Tarihi", Tur::Tarih, 0, " Ayrılış Tarihi"}},
                       alanlar_),
               2, 0);
  d->setRowStretch(3, 1);
  return sayfa;
}

QWidget* Form_Personel_Giris::sekme5() {
  auto* sayfa = new QWidget;
  auto* d = new QGridLayout(sayfa);
  d->addWidget(grupYap(sayfa, QStringLiteral("Genel Bilgiler"),
                       {{"W_Per_Nufus_Mernis_No", "Per_TcKimlikNo", Tur::Metin, 15, " T.C. Kimlik No"},
                        {"W_Per_Nufus_Cuzdan_Seri_No", "Per_Nufus_Seri_No", Tur::Metin, 15, " Cüzdan Seri No"},
                        {"W_Per_Nufus_Baba_Adi", "Per_Baba_Adi", Tur::Metin, 20, " Baba Adı"},
                        {"W_Per_Nufus_Ana_Adi", "Per_Ana_Adi", Tur::Metin, 20, " Ana Adı"},
                        {"W_Per_Nufus_Dogum_Yeri", "Per_Dogum_Yeri", Tur::Metin, 20, " Doğum Yeri"},
                        {"W_Per_Nufus_Dogum_Tarihi", "Per_Dogum_Tarihi", Tur::Tarih, 0, " Doğum Tarihi"}},
                       alanlar_),
               0, 0);
  d->addWidget(grupYap(sayfa, QStringLiteral("Cüzdan Bilgileri"),
                       {{"W_Per_Nufus_Kayit_No", "Per_Nufus_Kayit_No", Tur::Metin, 10, " Kayıt No"},
                        {"W_Per_Nufus_Verildigi_Nufus", "Per_Verildigi_Nufus", Tur::Metin, 20, " Verildiği Nüfus"},
                        {"W_Per_Nufus_Verilis_Nedeni", "Per_Nufus_Verilis_Nedeni", Tur::Metin, 10, " Veriliş Nedeni"},
                        {"W_Per_Nufus_Verilis_Tarihi", "Per_Nufus_Verilis_tarih", Tur::Tarih, 0, " Veriliş Tarihi"}},
                       alanlar_),
               0, 1);
  d->addWidget(grupYap(sayfa, QStringLiteral("Kayıtlı Olduğu Yer"),
                       {{"W_Per_Nufus_Ili", "Per_Il", Tur::ListeMetin, 0, " İli"},
                        {"W_Per_Nufus_Ilce", "Per_Ilce", Tur::ListeMetin, 0, " İlçesi"},
                        {"W_Per_Nufus_MahalleKoy", "Per_Mahalle_Koy", Tur::Metin, 15, " Mahalle/Köy"},
                        {"W_Per_Nufus_Cilt", "Per_Nufus_Cilt", Tur::Metin, 10, " Cilt No"},
                        {"W_Per_Nufus_Aile_Sira_No", "Per_Aile_Sira_No", Tur::Metin, 10, " Aile Sıra No"},
                        {"W_Per_Nufus_Sira_No", "Per_Nufus_Sira_No", Tur::Metin, 4, " Sıra No"}},
                       alanlar_),
               1, 0);
  {
    // The marital status here has no column: it mirrors the payroll list on the second tab, and
    // kaydaYaz copies that one value into both columns.
    auto* diger = grupYap(sayfa, QStringLiteral("Diğer Bilgiler"),
                          {{"W_Nufus_Kizlik_Soyadi", "Per_Kizlik_Soyadi", Tur::Metin, 20, " Kızlık Soyadı"},
                           {"W_Per_Nufus_Uyrugu", "Per_Uyruk", Tur::ListeKonum, 0, " Uyruğu"},
                           {"W_Per_Nufus_Medeni", nullptr, Tur::ListeMetin, 0, " Medeni Hali"},
                           {"W_Per_Nufus_Kan_Grubu", "Per_Kan_Grup", Tur::ListeMetin, 0, " Kan Grubu"},
                           {"W_Per_Nufus_Dini", "Per_Din", Tur::ListeMetin, 0, " Dini"},
                           {"W_Per_Esas_Cocuk_Sayisi", "Per_Esas_CocukSayisi", Tur::Rakam, 2, " Çocuk Sayısı"}},
                          alanlar_);
    auto* h = new QHBoxLayout;
    erkek_ = new QRadioButton(QStringLiteral("Erkek"), diger);
    erkek_->setObjectName(QStringLiteral("W_per_nufus_cinsiyet_erkek"));
    kiz_ = new QRadioButton(QStringLiteral("Bayan"), diger);
    kiz_->setObjectName(QStringLiteral("W_per_nufus_cinsiyet_kiz"));
    h->addWidget(new QLabel(QStringLiteral(" Cinsiyeti"), diger));
    h->addWidget(erkek_);
    h->addWidget(kiz_);
    h->addStretch();
    // Six labelled controls take rows 0 to 2, which leaves row 3 for the sex options. Both buttons
    // have the same parent and so exclude each other, a behaviour kayittanDoldur has to suspend
    // for a moment.
    static_cast<QGridLayout*>(diger->layout())->addLayout(h, 3, 0, 1, 4);
    d->addWidget(diger, 1, 1);
  }
  d->addWidget(grupYap(sayfa, QStringLiteral("Eşinin Bilgileri"),
                       {{"W_Per_Nufus_Esinin_Adi", "Per_Es_Adi", Tur::Metin, 20, " Adı Soyadı"},
                        {"W_Per_Nufus_Esinin_Gorevi", "Per_Es_Gorev", Tur::Metin, 20, " Görevi"},
                        {"W_Per_Nufus_Esinin_Gorev_Yeri", "Per_Es_Gorev_Yeri", Tur::Metin, 20, " Görev Yeri"}},
                       alanlar_),
               2, 0, 1, 2);
  d->setRowStretch(3, 1);
  return sayfa;
}

QWidget* Form_Personel_Giris::sekme6() {
  auto* sayfa = new QWidget;
  auto* d = new QGridLayout(sayfa);
  // The three address lines have no column of their own; they are one stored address, split on
  // loading and joined again on saving.
  d->addWidget(grupYap(sayfa, QStringLiteral("Adres Bilgileri"),
                       {{"W_Per_Adres1", nullptr, Tur::Metin, 30, " Adres"},
                        {"W_Per_Adres2", nullptr, Tur::Metin, 30, " "},
                        {"W_Per_Adres3", nullptr, Tur::Metin, 30, " "},
                        {"w_per_postakodu", "Per_Posta_Kodu", Tur::Metin, 5, " Posta Kodu"},
                        {"txtEMail", "Per_Email", Tur::Metin, 50, " E-Posta"}},
                       alanlar_, 1),
               0, 0);
  d->addWidget(grupYap(sayfa, QStringLiteral("Telefon Bilgileri"),
                       {{"txtAlan_Kodu", "Per_Alan_Kodu", Tur::Metin, 3, " Alan Kodu"},
                        {"W_Per_Ev_Telefon", "Per_Ev_Tel", Tur::Metin, 13, " Ev Telefonu"},
                        {"W_Per_Cep_Telefon", "Per_Cep_Tel", Tur::Metin, 13, " Cep Telefonu"}},
                       alanlar_, 1),
               0, 1);
  d->addWidget(grupYap(sayfa, QStringLiteral("Sağlık Karnesi Bilgileri"),
                       {{"txt_Karne_No", "Per_Karne_No", Tur::Metin, 8, " Karne No"},
                        {"txtKarneSeriNo", "Per_KarneSeri", Tur::Metin, 3, " Karne Seri No"},
                        {"Msk_Karne_Gec_Sure", "Per_Karne_Gecerlilik_Suresi", Tur::Tarih, 0, " Geçerlilik Süresi"}},
                       alanlar_, 1),
               1, 0);
  for (const char* tel : {"W_Per_Ev_Telefon", "W_Per_Cep_Telefon"})
    w<QLineEdit>(tel)->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), w<QLineEdit>(tel)));
  d->setRowStretch(2, 1);
  d->setColumnStretch(2, 1);
  return sayfa;
}

// ---- lists --------------------------------------------------------------------------------------------------

void Form_Personel_Giris::COMBO_DOLDUR() {
  // Lists bound by position start with a blank, so position 0 stands for no choice and "01 -
  // Normal" is stored as 1. The Oyak list is the exception: its first entry is itself code 0, so a
  // blank added there would shift the stored codes by one. Lists bound by text can be reordered,
  // but their wording is what gets stored and compared, as with "Evli".
  const Donem& d = durum().donem;
  auto doldur = [this](const char* ad, const QStringList& ogeler) {
    auto* c = w<QComboBox>(ad);
    c->clear();
    c->addItems(ogeler);
  };
  doldur("W_Per_SakatlikDerecesi", {QString(), QStringLiteral("1. Derece"), QStringLiteral("2. Derece"),
                                    QStringLiteral("3. Derece")});
  doldur("W_Per_KadroDurumu", QStringList{QString()} + Personel::Motor::IslemKodlari());
  const QStringList medeni{QString(), QStringLiteral("Evli"), QStringLiteral("Bekar"), QStringLiteral("Dul"),
                           QStringLiteral("İndirimsiz"), QStringLiteral("Bekar(Boş)")};
  doldur("W_Per_Medeni", medeni);
  doldur("W_Per_Nufus_Medeni", medeni);
  doldur("W_Per_Es_Durumu", QStringList{QString()} + Personel::EsDurumlari());
  for (const char* ad : {"W_Per_Yabanci_Dil_Goster", "W_Per_Yabanci_Dil_Goster2", "W_Per_Yabanci_Dil_Goster3",
                         "W_Per_Yabanci_Dil_Goster4", "W_Per_Yabanci_Dil_Goster5", "W_Per_Yabanci_Dil_Goster6"})
    doldur(ad, QStringList{QString()} + Personel::DilSeviyeleri());
  doldur("W_Per_Tayin_Bedeli", {QString(), QStringLiteral("01 - Normal"), QStringLiteral("02 - Kuvvetli"),
                                QStringLiteral("03 - Hemşire"), QStringLiteral("04 - Zayıf")});
  doldur("CMB_OzurluHukumlu", {QString(), QStringLiteral("Engelli Çalışan"), QStringLiteral("Eski Hükümlü")});
  doldur("W_Per_Oyak_Kesinti_Kodu", {QStringLiteral("0- Oyak kesintisi yapılmıyor"),
                                     QStringLiteral("1- Yedek subaylar için yapılan kesinti"),
                                     QStringLiteral("2- Diğer subaylardan yapılan kesinti (Yedek subay dışında)")});
  doldur("W_Per_Gorevi", QStringList{QString()} + SabitListeleri::GorevKodlari(d.SabitDb, d.GorevGrubu));
  // Called before the names are asked for, so that the list below is taken after this step has run
  // for the period.
  Personel::Motor::SendikaBilgileriOlustur(d);
  doldur("W_Per_Sendika_Adi", QStringList{QString()} + Personel::Motor::SendikaAdlari(d));
}

void Form_Personel_Giris::ListeleriHazirla() {
  const Donem& d = durum().donem;
  auto& s = Sp_Diger_Kesintiler_->sheet();
  s.clear(CellRange::all());
  const QStringList kesintiler = Personel::Motor::DigerKesintiAdlari(d);
  // The index r - 1 ties the name to the amount column of the same number. A null entry leaves its
  // row without a name instead of closing the gap, since moving the later names up would put them
  // beside the wrong amounts.
  for (int r = 1; r <= kesintiler.size(); ++r)
    if (!kesintiler.at(r - 1).isNull()) s.setText(r, 1, kesintiler.at(r - 1));
  auto doldur = [this](const char* ad, const QStringList& ogeler) {
    auto* c = w<QComboBox>(ad);
    c->clear();
    c->addItems(ogeler);
  };
  doldur("cboOgrenimDurumu", {QString(), QStringLiteral("İlköğrenim"), QStringLiteral("Lise"),
                              QStringLiteral("Yüksek Okul (2 yıllık)"), QStringLiteral("Yüksek Okul (3 yıllık)"),
                              QStringLiteral("Yüksek Okul (4 yıllık)"), QStringLiteral("Yüksek Okul (5 yıllık)"),
                              QStringLiteral("Yüksek Okul (6 yıllık)"), QStringLiteral("Lisans Üstü - Master"),
                              QStringLiteral("Lisans Üstü - Doktora")});
  auto tanimlar = [&](const QString& grup) { return QStringList{QString()} + SabitListeleri::TanimAciklamalari(d.SabitDb, grup); };
  doldur("W_Per_Sicil_Bransi", tanimlar(QStringLiteral("Branş")));
  // This list is bound by position, so a stored class number rests on the order in which the
  // definitions are returned.
  doldur("W_Per_Sinifi", tanimlar(QStringLiteral("Sınıflar")));
  doldur("W_Per_Nufus_Kan_Grubu", {QString(), QStringLiteral("A(Rh+)"), QStringLiteral("A(Rh-)"), QStringLiteral("B(Rh+)"),
                                   QStringLiteral("B(Rh-)"), QStringLiteral("AB(R+)"), QStringLiteral("AB(R-)"),
                                   QStringLiteral("0(Rh+)"), QStringLiteral("0(Rh-)")});
  doldur("W_Per_Nufus_Dini", {QString(), QStringLiteral("İslam"), QStringLiteral("Hristiyan"), QStringLiteral("Musevi"),
                              QStringLiteral("Diğer")});
  Module_Ortak::UyrukListesiDoldur(w<QComboBox>("W_Per_Nufus_Uyrugu"));
  QStringList iller{QString()};
  for (const SabitListeleri::Il& il : SabitListeleri::Iller(d.SabitDb)) iller << il.adi;
  doldur("W_Per_Nufus_Ili", iller);
  // Only the blank for now: the districts depend on the province and are added by ilceleriDoldur.
  doldur("W_Per_Nufus_Ilce", {QString()});
}

// ---- the person list ---------------------------------------------------------------------------------------

void Form_Personel_Giris::PersonelListesiDoldur() {
  // Fills the list for the chosen letter and the leavers tick and then shows its first person. It
  // does not ask about unsaved edits; callers reacting to the user must have done so. If the query
  // fails, the list is empty, and PERSONEL_GOSTER leaves a cleared form.
  auto& s = vspPersonel_->sheet();
  QList<Personel::ListeSatiri> liste;
  Komut::Calistir(kRutin + QStringLiteral(":PersonelListesiDoldur"), [&] {
    liste = Personel::PersonelListesi(durum().donem, TabStrip1_->currentLetter(),
                                      CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->isChecked());
  }, Komut::HataDavranisi::Uyari, this);
  {
    // The rows are written as one batch, and the inner block ends it before the cursor is moved
    // and the first person is read from the sheet.
    mvx::grid::Sheet::UpdateBatch toplu(s);
    s.setMaxRows(int(liste.size()));
    for (int i = 0; i < liste.size(); ++i) {
      s.setInteger(i + 1, 1, liste.at(i).siraNo);
      s.setText(i + 1, 2, liste.at(i).adSoyad());
      s.setText(i + 1, 3, liste.at(i).ad);
      s.setText(i + 1, 4, liste.at(i).soyad);
    }
    s.setLocked(CellRange::all(), true);
  }
  // Zero means that no person is shown, which makes the leaveCell rule return without a question
  // when the cursor is set to row 1. The person is then shown by the direct call, also when the
  // list is empty and the form only needs clearing.
  gosterilenSatir_ = 0;
  if (s.maxRows() >= 1) vspPersonel_->setActiveCell(1, 1);
  PERSONEL_GOSTER();
  vspPersonel_->setFocus();
}

// The new person goes to the end, whatever letter or sorting the list has at the moment; the next
// refill puts the list in order. Moving there loads the row from the database, so the person must
// already be stored when this is called.
void Form_Personel_Giris::PersonelEkle(int siraNo, const QString& ad, const QString& soyad) {
  auto& s = vspPersonel_->sheet();
  const int r = s.appendRow();
  s.setInteger(r, 1, siraNo);
  s.setText(r, 2, ad + u' ' + soyad);
  s.setText(r, 3, ad);
  s.setText(r, 4, soyad);
  s.setLocked(CellRange::row(r), true);
  satiraGit(r);
}

// Number and name travel together, because numbers can be given to someone else between leaving
// and coming back. KisiyeDon compares both. With nobody shown the result is an invalid value.
QVariant Form_Personel_Giris::GosterilenKisi() const {
  if (aktifNo_ <= 0) return {};
  return QVariantMap{{QStringLiteral("no"), aktifNo_},
                     {QStringLiteral("ad"), QString(aktifAd_.trimmed() + u' ' + aktifSoyad_.trimmed())}};
}

void Form_Personel_Giris::KisiyeDon(const QVariant& kisi) {
  const QVariantMap m = kisi.toMap();
  const qint32 no = m.value(QStringLiteral("no")).toInt();
  const QString ad = m.value(QStringLiteral("ad")).toString().simplified();
  const auto& s = vspPersonel_->sheet();
  for (int r = 1; r <= s.maxRows(); ++r)
    if (qint32(s.number(r, 1)) == no) {
      // The number alone is no person: the row must still be his.
      if (s.text(r, 2).simplified().compare(ad, Qt::CaseInsensitive) == 0 && r != vspPersonel_->activeRow()) satiraGit(r);
      return;
    }
}

// Goes by the number alone, unlike KisiyeDon, and is used right after the list was filled. When
// the number is not in the list the cursor stays, and the active row is left alone because it is
// already on the form.
void Form_Personel_Giris::kisiyeGit(qint32 no) {
  const auto& s = vspPersonel_->sheet();
  for (int r = 1; r <= s.maxRows(); ++r)
    if (qint32(s.number(r, 1)) == no) {
      if (r != vspPersonel_->activeRow()) satiraGit(r);
      return;
    }
}

void Form_Personel_Giris::satiraGit(int satir) {
  gosterilenSatir_ = -1;  // the move itself is no leave question: it was asked before
  // The column is kept but never below 1, since the grid may not have an active column yet. The
  // call below loads the person even if the row was active before, which PersonelEkle and
  // AdSoyadDegistir count on.
  vspPersonel_->setActiveCell(satir, qMax(1, vspPersonel_->activeCol()));
  PERSONEL_GOSTER();
}

// May run a whole save through the handler set in olustur. False means the caller has to stay on
// the present person and stop what it was doing.
bool Form_Personel_Giris::gecmeyeIzin() { return davranis_->confirmLeave(); }

bool Form_Personel_Giris::Command6_Click() {
  if (!gecmeyeIzin()) return false;
  // On the last row, for example row 5 of 5, nothing moves and false is returned, although the
  // leave question has been dealt with by then. The mirror case in Command7_Click is row 1.
  const int r = vspPersonel_->activeRow();
  if (r >= vspPersonel_->sheet().maxRows()) return false;
  satiraGit(r + 1);
  return true;
}

bool Form_Personel_Giris::Command7_Click() {
  if (!gecmeyeIzin()) return false;
  const int r = vspPersonel_->activeRow();
  if (r < 2) return false;
  satiraGit(r - 1);
  return true;
}

// ---- clearing, loading and saving --------------------------------------------------------------------------

void Form_Personel_Giris::FormuTemizle() {
  // Called under the loading guard of PERSONEL_GOSTER, so clearing is no edit. The order of the
  // casts matters: a date box is also a QLineEdit, and kurallariBagla asks for it as one, so
  // testing for the plain text box first would bypass clearDate.
  for (QWidget* k : alanlar_) {
    if (auto* n = qobject_cast<ui::NumberEdit*>(k)) n->clearValue();
    else if (auto* t = qobject_cast<ui::MaskedDateEdit*>(k)) t->clearDate();
    else if (auto* e = qobject_cast<QLineEdit*>(k)) e->clear();
    else if (auto* c = qobject_cast<QComboBox*>(k)) KayitliListe::MetinSec(c, QString());
    else if (auto* b = qobject_cast<QCheckBox*>(k)) b->setChecked(false);
  }
  // These two start at a visible 0, where the loop above has left the other number boxes empty.
  w<ui::NumberEdit>("W_Yab_Dil_Miktari")->setValue(0);
  w<ui::NumberEdit>("TXT_BES_ORANI")->setValue(0);
  auto* sinif = w<QComboBox>("W_Per_Sinifi");
  // Position 5 is the default when the list is long enough; in the education list that is "Yüksek
  // Okul (4 yıllık)". A shorter class list falls back to its first entry. The stored values
  // replace both defaults on loading.
  sinif->setCurrentIndex(sinif->count() > 5 ? 5 : 0);
  auto* ogrenim = w<QComboBox>("cboOgrenimDurumu");
  ogrenim->setCurrentIndex(ogrenim->count() > 5 ? 5 : 0);
  turlar_[0]->setChecked(true);
  merkez_->setChecked(true);
  w_per_resim_->clear();
  lblPersonelBilgisi_->clear();
  // Only the amounts are cleared. The names in column 1 belong to the period and are written once
  // by ListeleriHazirla.
  Sp_Diger_Kesintiler_->sheet().clear(CellRange::column(2));
}

void Form_Personel_Giris::PERSONEL_GOSTER() {
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  // Clearing or filling either date box fires its textChanged, and tarihEsle does not look at the
  // loading state. Without this lock one of the two stored dates could be copied over the other
  // during the load. Both ways out of the method release it.
  tarihEslemeKilidi_ = true;
  FormuTemizle();
  lblKayitNotu_->clear();
  // Everything about the previous person is dropped before the new row is read. If the reading
  // fails, yuklenen_ stays empty and PersonelKayit writes nothing, so a cleared form is never
  // saved over a stored person.
  yuklenen_.reset();
  aktifNo_ = 0;
  aktifAd_.clear();
  aktifSoyad_.clear();
  const auto& s = vspPersonel_->sheet();
  const int r = vspPersonel_->activeRow();
  // With an empty list or no valid row the form stays cleared, aktifNo_ is 0 and the commands that
  // need a person do nothing.
  if (s.maxRows() == 0 || r < 1 || r > s.maxRows()) {
    tarihEslemeKilidi_ = false;
    davranis_->setChanged(false);
    gosterilenSatir_ = 0;
    return;
  }
  // The shown row is kept apart from the grid's active row, so a second click on it does not
  // reload the person and lose unsaved edits.
  gosterilenSatir_ = r;
  aktifNo_ = int(s.number(r, 1));
  aktifAd_ = s.text(r, 3).trimmed();
  aktifSoyad_ = s.text(r, 4).trimmed();
  Komut::Calistir(kRutin + QStringLiteral(":PERSONEL_GOSTER"), [&] {
    ui::BusyCursor bekle;
    const Donem& d = durum().donem;
    w<QCheckBox>("check_sendika")->setChecked(Personel::SendikaDrOku(d.BordroDb, aktifNo_));
    yuklenen_ = Personel::PersonelOku(d.BordroDb, aktifNo_, d.Ay);
    // The number is in the list but has no row for this month. The message is shown, and the form
    // keeps number and name while its fields stay cleared.
    if (!yuklenen_) {
      ui::showMessage({QStringLiteral("Aranan kayıt numarası bulunamamıştır."), QStringLiteral("AÇIKLAMA"),
                       ui::Icon::Critical},
                      this);
      return;
    }
    kayittanDoldur(*yuklenen_);
    resimGoster();
  }, Komut::HataDavranisi::DevamEdilebilir, this);
  tarihEslemeKilidi_ = false;
  davranis_->setChanged(false);
}

// The bound columns come first, because the hand-made part reads controls they have filled, such
// as duty, marital status and province. The rules test isLoading and keep quiet here, so whatever
// they would derive is done explicitly below.
void Form_Personel_Giris::kayittanDoldur(const PersonelGenel& k) {
  const auto& bag = Personel::PersonelBaglantisi();
  for (const Bag& b : baglar()) {
    QWidget* kontrol = alanlar_.value(b.ad);
    const Personel::PersonelAlani* alan = bag.find(b.sutun);
    if (!kontrol || !alan) continue;
    const QVariant v = bag.value(k, *alan);
    switch (b.tur) {
      case Tur::Metin:
        static_cast<QLineEdit*>(kontrol)->setText(v.toString().trimmed());
        break;
      case Tur::Rakam:
        static_cast<QLineEdit*>(kontrol)->setText(sayiMetni(v.toDouble()));
        break;
      case Tur::Tutar:
      case Tur::Sayi: {
        auto* n = static_cast<ui::NumberEdit*>(kontrol);
        // An amount is held as Para and other numbers as plain values. Testing the exact type
        // keeps an ordinary number from going through Para, while both end up as a double for the
        // box.
        const double d = v.canConvert<Para>() && v.metaType() == QMetaType::fromType<Para>() ? v.value<Para>().toDouble()
                                                                                             : v.toDouble();
        // A zero amount is shown as an empty box; a zero rate or percentage stays visible as 0.
        if (d == 0 && b.tur == Tur::Tutar) n->clearValue();
        else n->setValue(d);
        break;
      }
      case Tur::Tarih:
        static_cast<ui::MaskedDateEdit*>(kontrol)->setValue(v);
        break;
      case Tur::ListeMetin:
        KayitliListe::MetinSec(static_cast<QComboBox*>(kontrol), v.toString());
        break;
      case Tur::ListeKonum:
        KayitliListe::KonumSec(static_cast<QComboBox*>(kontrol), v.toInt());
        break;
      case Tur::Onay:
        static_cast<QCheckBox*>(kontrol)->setChecked(MGenel::NullToBoolean(v));
        break;
      case Tur::Kilitli:
        break;
    }
  }
  // Sex: "Erkek", "Kadın" (and the older "Kız"); anything else selects neither.
  erkek_->setAutoExclusive(false);
  kiz_->setAutoExclusive(false);
  erkek_->setChecked(Personel::CinsiyetCoz(k.Per_Nufus_Cinsiyet) == Personel::Cinsiyet::Erkek);
  kiz_->setChecked(Personel::CinsiyetCoz(k.Per_Nufus_Cinsiyet) == Personel::Cinsiyet::Kadin);
  erkek_->setAutoExclusive(true);
  kiz_->setAutoExclusive(true);
  // The process code: an older status caption the list knows maps to its code; one it does not
  // know is kept as it is.
  {
    auto* kadro = w<QComboBox>("W_Per_KadroDurumu");
    const int i = Personel::Motor::KadroDurumuIndexBul(k.Per_Kadro_Durumu);
    if (i > 0) {
      KayitliListe::MetinSec(kadro, QString());
      kadro->setCurrentIndex(i);
    } else {
      KayitliListe::MetinSec(kadro, k.Per_Kadro_Durumu);
    }
  }
  // Called by hand because the list's own rule is silent while loading. It must come before the
  // date is set: for a blank code it clears the date box, which would lose the stored date if the
  // two lines changed places.
  islemKoduKurali();
  w<ui::MaskedDateEdit>("W_Islem_Tarihi")->setValue(k.Per_Islem_Tarihi.isValid() ? QVariant(k.Per_Islem_Tarihi) : QVariant());
  w<QCheckBox>("chk_EkdersAGI")->setChecked(Personel::AyarEkdersAgi(k.Per_AYAR));
  // The spouse status as stored; a family-allowance mark that disagrees with it is pointed out.
  auto* es = w<QComboBox>("W_Per_Es_Durumu");
  KayitliListe::KonumSec(es, k.Per_Es_Durumu);
  // The mark is expected exactly when the status is 1. A set mark with status 2, or no mark with
  // status 1, gives the tool tip; matching values clear the one left by the previous person.
  es->setToolTip(k.Per_AileYardim != (k.Per_Es_Durumu == 1)
                     ? QStringLiteral("Kayıtlı aile yardımı işareti eş durumuyla uyuşmuyor; kayıt eş durumuna göre "
                                      "düzeltilecek.")
                     : QString());
  es->setEnabled(w<QComboBox>("W_Per_Medeni")->currentText() == QLatin1String("Evli"));
  // The identity tab's marital status mirrors the payroll's (Per_MedeniHal); the save writes both.
  KayitliListe::MetinSec(w<QComboBox>("W_Per_Nufus_Medeni"), w<QComboBox>("W_Per_Medeni")->currentText());
  KayitliListe::KonumSec(w<QComboBox>("W_Per_Oyak_Kesinti_Kodu"), k.Per_Oyak_Kodu);
  const QString* diller[] = {&k.Per_YabanciDil_Gosterge,  &k.Per_YabanciDil_Gosterge2, &k.Per_YabanciDil_Gosterge3,
                             &k.Per_YabanciDil_Gosterge4, &k.Per_YabanciDil_Gosterge5, &k.Per_YabanciDil_Gosterge6};
  const char* dilAdlari[] = {"W_Per_Yabanci_Dil_Goster",  "W_Per_Yabanci_Dil_Goster2", "W_Per_Yabanci_Dil_Goster3",
                             "W_Per_Yabanci_Dil_Goster4", "W_Per_Yabanci_Dil_Goster5", "W_Per_Yabanci_Dil_Goster6"};
  for (int i = 0; i < 6; ++i) {
    auto* c = w<QComboBox>(dilAdlari[i]);
    const int sira = Personel::DilSeviyesiSirasi(*diller[i]);
    // A known level gives a position above 0 and an empty one selects the blank. Text that matches
    // no level is shown as stored, so that kaydaYaz can write it back unchanged.
    if (sira > 0 || diller[i]->trimmed().isEmpty()) {
      KayitliListe::MetinSec(c, QString());
      c->setCurrentIndex(sira);
    } else {
      KayitliListe::MetinSec(c, *diller[i]);
    }
  }
  if (auto* t = optUcretli_->button(k.Per_Ucretli)) t->setChecked(true);
  turRengi();
  (k.Per_IkinciGorevOtomatik ? ikinciEvet_ : ikinciHayir_)->setChecked(true);
  (Personel::TasraMi(k.Per_Hizmet_Yeri) ? tasra_ : merkez_)->setChecked(true);
  // An empty stored level selects nothing at all, which replaces the default set by FormuTemizle.
  // kaydaYaz turns the missing choice into empty text again, so the default is not stored for a
  // person who has no level.
  if (k.Per_OgrenimDurumu.trimmed().isEmpty()) w<QComboBox>("cboOgrenimDurumu")->setCurrentIndex(-1);
  w<ui::MaskedDateEdit>("W_Per_Sicil_Ise_Ilk_Giris_Tarihi")
      ->setValue(k.Per_Ise_Ilk_Giris_Tarihi.isValid() ? k.Per_Ise_Ilk_Giris_Tarihi : k.Per_Ilk_Giris_Tarih);
  // The company name is filled by the code's textChanged rule, which runs during loading too.
  w<QLineEdit>("TXT_BES_SIRKET_KODU")->setText(QString::number(k.Per_BES_Sirketi));
  const Personel::AdresSatirlari adres = Personel::AdresCoz(k.Per_Ev_Adres);
  w<QLineEdit>("W_Per_Adres1")->setText(adres[0]);
  w<QLineEdit>("W_Per_Adres2")->setText(adres[1]);
  w<QLineEdit>("W_Per_Adres3")->setText(adres[2]);
  w<ui::NumberEdit>("W_Per_Nafaka")->setAmount(k.Per_Nafaka);
  if (k.Per_Nafaka.isZero()) w<ui::NumberEdit>("W_Per_Nafaka")->clearValue();
  auto& dk = Sp_Diger_Kesintiler_->sheet();
  const Para kesintiler[] = {k.Per_Diger_Kes1, k.Per_Diger_Kes2, k.Per_Diger_Kes3, k.Per_Diger_Kes4, k.Per_Diger_Kes5,
                             k.Per_Diger_Kes6, k.Per_Diger_Kes7, k.Per_Diger_Kes8, k.Per_Diger_Kes9, k.Per_Diger_Kes10};
  for (int i = 0; i < 10; ++i)
    dk.setText(i + 1, 2, kesintiler[i].isZero() ? QString() : kesintiler[i].toRegionalText(2, false));
  // The districts of the stored province have to be in the list before the stored district is
  // chosen. The province's own rule did not run, as the form is loading.
  ilceleriDoldur();
  KayitliListe::MetinSec(w<QComboBox>("W_Per_Nufus_Ilce"), k.Per_Ilce);
  // The indicators are looked up afresh from the tables and not taken from the row, so a save
  // stores the current figures. Grade, step, duty and the bulk-post tick have to be loaded by now.
  gostergeleriHesapla();
  lblPersonelBilgisi_->setText(Personel::KisiEtiketi(aktifNo_, aktifAd_, aktifSoyad_, k.Per_Saymanlik_Personel_Karti,
                                                     w<QComboBox>("W_Per_Gorevi")->currentText()));
}

PersonelGenel Form_Personel_Giris::kaydaYaz() const {
  // Starting from the loaded row keeps the columns that no control shows. Number and month are
  // then set from the form's state, not from a control.
  PersonelGenel k = yuklenen_.value_or(PersonelGenel{});
  k.Per_Sira_No = aktifNo_;
  k.Per_Ay = durum().AktifAy;
  const auto& bag = Personel::PersonelBaglantisi();
  for (const Bag& b : baglar()) {
    QWidget* kontrol = alanlar_.value(b.ad);
    const Personel::PersonelAlani* alan = bag.find(b.sutun);
    if (!kontrol || !alan) continue;
    QVariant v;
    switch (b.tur) {
      case Tur::Metin:
        v = static_cast<QLineEdit*>(kontrol)->text().trimmed();
        break;
      case Tur::Rakam:
        v = MGenel::NullToCurrency(static_cast<QLineEdit*>(kontrol)->text()).toDouble();
        break;
      case Tur::Tutar:
        // An empty amount becomes zero, an empty rate becomes 0 and an empty date becomes a null
        // value, so clearing a box really clears the column.
        v = QVariant::fromValue(static_cast<ui::NumberEdit*>(kontrol)->amount().value_or(Para()));
        break;
      case Tur::Sayi:
        v = static_cast<ui::NumberEdit*>(kontrol)->value().value_or(0);
        break;
      case Tur::Tarih: {
        const auto d = static_cast<ui::MaskedDateEdit*>(kontrol)->date();
        v = d ? QVariant(*d) : QVariant();
        break;
      }
      case Tur::ListeMetin: {
        auto* c = static_cast<QComboBox*>(kontrol);
        // No selection gives empty text, not the text of some item.
        v = c->currentIndex() >= 0 ? c->currentText() : QString();
        break;
      }
      case Tur::ListeKonum:
        v = KayitliListe::Konum(static_cast<QComboBox*>(kontrol));
        break;
      case Tur::Onay:
        v = static_cast<QCheckBox*>(kontrol)->isChecked() ? 1 : 0;
        // A true boolean column gets a bool, while a numeric column keeps the 1 or 0 set on the
        // line above.
        if (alan->kind() == mvx::db::FieldKind::Bool) v = static_cast<QCheckBox*>(kontrol)->isChecked();
        break;
      case Tur::Kilitli:
        // Goes on with the next binding of the loop, so the assignment after the switch is skipped
        // for locked boxes.
        continue;
    }
    bag.assign(k, *alan, v);
  }
  k.Per_Ad = aktifAd_;
  k.Per_Soyad = aktifSoyad_;
  // Both marital status columns are kept equal; the bound one from the payroll list leads.
  k.Per_Med_Hal = k.Per_MedeniHal;
  k.Per_Nufus_Cinsiyet =
      erkek_->isChecked() ? Personel::kErkek : kiz_->isChecked() ? Personel::kKadin : k.Per_Nufus_Cinsiyet;
  {
    auto* kadro = w<QComboBox>("W_Per_KadroDurumu");
    // Position 0 is the blank, so both it and no selection store an empty code.
    k.Per_Kadro_Durumu = kadro->currentIndex() > 0 ? kadro->currentText() : QString();
  }
  const auto islem = w<ui::MaskedDateEdit>("W_Islem_Tarihi")->date();
  k.Per_Islem_Tarihi = islem.value_or(QDate());
  // With process code 2 the process date is also stored as the retirement date; other codes leave
  // that column as it was loaded.
  if (Personel::IslemKodu(k.Per_Kadro_Durumu) == 2) k.Per_Emeklilik_Tarihi = k.Per_Islem_Tarihi;
  k.Per_AYAR = Personel::AyarEkdersAgiYaz(k.Per_AYAR, w<QCheckBox>("chk_EkdersAGI")->isChecked());
  k.Per_Es_Durumu = KayitliListe::Konum(w<QComboBox>("W_Per_Es_Durumu"));
  k.Per_Oyak_Kodu = KayitliListe::Konum(w<QComboBox>("W_Per_Oyak_Kesinti_Kodu"));
  QString* diller[] = {&k.Per_YabanciDil_Gosterge,  &k.Per_YabanciDil_Gosterge2, &k.Per_YabanciDil_Gosterge3,
                       &k.Per_YabanciDil_Gosterge4, &k.Per_YabanciDil_Gosterge5, &k.Per_YabanciDil_Gosterge6};
  const char* dilAdlari[] = {"W_Per_Yabanci_Dil_Goster",  "W_Per_Yabanci_Dil_Goster2", "W_Per_Yabanci_Dil_Goster3",
                             "W_Per_Yabanci_Dil_Goster4", "W_Per_Yabanci_Dil_Goster5", "W_Per_Yabanci_Dil_Goster6"};
  for (int i = 0; i < 6; ++i) {
    auto* c = w<QComboBox>(dilAdlari[i]);
    // An item carrying this flag is written back as its own text, without a conversion; a regular
    // item is turned into its level code, and the blank gives the code for empty text.
    const bool kayitli = c->currentIndex() >= 0 && c->itemData(c->currentIndex(), Qt::UserRole + 1).toBool();
    *diller[i] = kayitli ? c->currentText() : Personel::DilSeviyesiKodu(c->currentIndex() > 0 ? c->currentText() : QString());
  }
  // checkedId is -1 when no option is chosen, which would be no valid kind; the lower bound turns
  // it into 0, "Normal".
  k.Per_Ucretli = qMax(0, optUcretli_->checkedId());
  k.Per_IkinciGorevOtomatik = ikinciEvet_->isChecked();
  k.Per_Hizmet_Yeri = Personel::HizmetYeriKodu(tasra_->isChecked());
  const auto ilk = w<ui::MaskedDateEdit>("W_Per_Sicil_Ise_Ilk_Giris_Tarihi")->date();
  k.Per_Ise_Ilk_Giris_Tarihi = ilk.value_or(QDate());
  k.Per_Ilk_Giris_Tarih = k.Per_Ise_Ilk_Giris_Tarihi;
  k.Per_BES_Sirketi = int(MGenel::NullToCurrency(w<QLineEdit>("TXT_BES_SIRKET_KODU")->text()).toDouble());
  k.Per_Ev_Adres = Personel::AdresBirlestir({w<QLineEdit>("W_Per_Adres1")->text().trimmed(),
                                             w<QLineEdit>("W_Per_Adres2")->text().trimmed(),
                                             w<QLineEdit>("W_Per_Adres3")->text().trimmed()});
  // The four indicators are taken from the locked boxes, so they are stored as gostergeleriHesapla
  // last worked them out. The boxes have no binding, and without these lines the old figures would
  // stay in the row.
  k.Per_Gosterge = MGenel::NullToCurrency(w<QLineEdit>("W_Per_Gosterge")->text()).toDouble();
  k.Per_EkGosterge = MGenel::NullToCurrency(w<QLineEdit>("W_Per_Ek_G")->text()).toDouble();
  k.Per_Muktesep_Gos = int(MGenel::NullToCurrency(w<QLineEdit>("W_Per_Muk_Gostergesi")->text()).toLongBankers());
  k.Per_Muktesep_EkGos = int(MGenel::NullToCurrency(w<QLineEdit>("W_Per_Muk_EkGos")->text()).toLongBankers());
  // These four columns are set to zero whatever the loaded row held, before the derived fields are
  // calculated.
  k.Per_Makam_Tazminati = 0;
  k.Per_Tazminat_Dahil = 0;
  k.Per_Ilksan_Kes = 0;
  k.Per_Disiplin_Cezasi = 0;
  Para* kesintiler[] = {&k.Per_Diger_Kes1, &k.Per_Diger_Kes2, &k.Per_Diger_Kes3, &k.Per_Diger_Kes4, &k.Per_Diger_Kes5,
                        &k.Per_Diger_Kes6, &k.Per_Diger_Kes7, &k.Per_Diger_Kes8, &k.Per_Diger_Kes9, &k.Per_Diger_Kes10};
  for (int i = 0; i < 10; ++i) *kesintiler[i] = MGenel::NullToCurrency(Sp_Diger_Kesintiler_->sheet().text(i + 1, 2));
  // Comes last so that it works on the values of this save and not on those the row was loaded
  // with.
  Personel::TuretilmisAlanlariHesapla(k);
  return k;
}

// True tells the leave question that nothing stands in the way any more: saved, nothing to save,
// or the stored values accepted. False keeps the user on the form. All input checks come before
// kaydaYaz, so a refused input leaves both the form and the stored row as they were.
bool Form_Personel_Giris::PersonelKayit() {
  if (!davranis_->requireWriteRight()) return false;
  if (aktifNo_ <= 0 || !yuklenen_) {
    davranis_->setChanged(false);
    return true;  // nothing shown, nothing to save
  }
  // A typed date that is no date blocks the save.
  for (QWidget* k : alanlar_)
    if (auto* t = qobject_cast<ui::MaskedDateEdit*>(k); t && !t->passesLeaveTest()) {
      for (int i = 0; i < SSTab2_->count(); ++i)
        if (SSTab2_->widget(i)->isAncestorOf(t)) SSTab2_->setCurrentIndex(i);
      ui::showMessage({ui::MaskedDateEdit::kWrongDateText, ui::MaskedDateEdit::kWrongDateTitle}, this);
      t->setFocus();
      return false;
    }
  for (QWidget* k : alanlar_)
    if (auto* n = qobject_cast<ui::NumberEdit*>(k); n && !n->commit()) return false;
  if (!erkek_->isChecked() && !kiz_->isChecked()) {
    for (int i = 0; i < SSTab2_->count(); ++i)
      if (SSTab2_->widget(i)->isAncestorOf(erkek_)) SSTab2_->setCurrentIndex(i);
    ui::showMessage({Personel::kCinsiyetZorunlu, QStringLiteral("Uyarı"), ui::Icon::Warning}, this);
    erkek_->setFocus();
    return false;
  }
  // The limit includes 20: grade 20 passes and 21 is refused. The same test runs while typing, but
  // it only warns there and leaves the text in the box, so it has to be repeated here.
  for (const char* derece : {"W_Per_Derece", "W_Per_K_Der"})
    if (MGenel::NullToCurrency(w<QLineEdit>(derece)->text()) > Para(20)) {
      ui::showMessage({Personel::kDereceSiniri, QStringLiteral("Uyarı"), ui::Icon::Warning}, this);
      w<QLineEdit>(derece)->setFocus();
      return false;
    }
  // The validator on this box limits the characters to digits and a slash, which still allows text
  // such as "/5/"; whether it forms a ratio is decided here.
  if (auto* oran = w<QLineEdit>("W_Per_Maas_Orani"); !mvx::common::maasOraniEsasiGecerli(oran->text().trimmed())) {
    for (int i = 0; i < SSTab2_->count(); ++i)
      if (SSTab2_->widget(i)->isAncestorOf(oran)) SSTab2_->setCurrentIndex(i);
    ui::showMessage({mvx::common::kMaasOraniEsasiHatasi, QStringLiteral("Uyarı"), ui::Icon::Warning}, this);
    oran->setFocus();
    return false;
  }
  // A typed IBAN is checked here, on its box (the save checks it again).
  for (const auto& [kutu, baslik, sutun] :
       {std::tuple{"W_Per_Sicil_Banka_Hesap_No", "Banka No (IBAN) 1", &PersonelGenel::Per_Banka_Hesap_No},
        std::tuple{"W_Per_Sicil_Banka_Hesap_No_1", "Banka No (IBAN) 2", &PersonelGenel::Per_Banka_Hesap_No_1}}) {
    QLineEdit* e = w<QLineEdit>(kutu);
    // The loaded value is passed along with the typed one, chosen through a pointer to the column,
    // so the check knows what was stored before. Empty text in return means there is nothing to
    // object to.
    const QString hata = Iban::GirisHatasi(QString::fromUtf8(baslik), e->text(), (*yuklenen_).*sutun);
    if (hata.isEmpty()) continue;
    for (int i = 0; i < SSTab2_->count(); ++i)
      if (SSTab2_->widget(i)->isAncestorOf(e)) SSTab2_->setCurrentIndex(i);
    ui::showMessage({hata, QStringLiteral("Uyarı"), ui::Icon::Warning}, this);
    e->setFocus();
    return false;
  }
  // The row is built before the command runs, and the same copy is used afterwards for the
  // insurance check.
  const PersonelGenel yeni = kaydaYaz();
  Personel::KayitSonucu sonuc = Personel::KayitSonucu::SatirYok;
  const bool tamam = Komut::Calistir(kRutin + QStringLiteral(":PersonelKayit"), [&] {
    ui::BusyCursor bekle;
    // Both rows are passed on: the loaded one shows what this form started from, and the screen
    // question lets the user decide when the stored row no longer agrees with it.
    sonuc = Personel::PersonelKaydet(durum().donem, yeni, *yuklenen_, w<QCheckBox>("check_sendika")->isChecked(),
                                     Cakisma::EkranSorusu(this));
  }, Komut::HataDavranisi::DevamEdilebilir, this);
  if (!tamam) return false;
  switch (sonuc) {
    case Personel::KayitSonucu::Kaydedildi:
      // Read back so that the next save compares with what is stored now. Keeping the old copy
      // would make this form's own write look like somebody else's.
      yuklenen_ = Personel::PersonelOku(durum().BordroDb, aktifNo_, durum().AktifAy);
      davranis_->setChanged(false);
      lblKayitNotu_->setText(Cakisma::KayitNotu(
          QStringLiteral("%1 - %2 %3: bilgileri %4 ayına kaydedildi.")
              .arg(aktifNo_).arg(aktifAd_, aktifSoyad_, Module_Ortak::AyAdiGetir(durum().AktifAy)),
          {}));
      // The box of the law and the entry date disagreeing: saved as typed, and said now (a run
      // refuses a civil servant who entered after 01.10.2008 with the box unticked).
      {
        const QDate ilkGiris = Hesaplama::IlkGirisTarihi(yeni.Per_Ise_Ilk_Giris_Tarihi, yeni.Per_Ilk_Giris_Tarih);
        std::optional<QString> uyari =
            Hesaplama::SigortaKapsamiCelismesi(aktifNo_, yeni.Per_Ucretli, yeni.Per_15102008Sonrasi, ilkGiris);
        // At most one message appears: the softer warning is asked for only when no contradiction
        // was found. Neither undoes the save, which has already happened.
        if (!uyari) uyari = Hesaplama::SigortaKapsamiUyarisi(yeni.Per_Ucretli, yeni.Per_15102008Sonrasi, ilkGiris);
        if (uyari) ui::warning(*uyari, QStringLiteral("Uyarı"), this);
      }
      return true;
    case Personel::KayitSonucu::Vazgecildi:
      // The other user's values stand: the person is shown as stored now.
      gosterilenSatir_ = -1;
      PERSONEL_GOSTER();
      return true;
    case Personel::KayitSonucu::SatirYok: {
      // Nothing was written: the person's row of the month is gone or his number is now another
      // person's (another user deleted or renumbered, or a transfer moved him). What was typed
      // stays on the form unless the list is taken anew.
      const Cakisma::Kisi kisi = Personel::KisiOlarak(*yuklenen_);
      if (Cakisma::SatirYokSorusu(this, durum().BordroDb, kisi, QStringLiteral("Personel listesi"),
                                  aktifAd_ + u' ' + aktifSoyad_)) {
        davranis_->setChanged(false);
        // The list anew, on her wherever her number is now (the first person when she is gone).
        std::optional<qint32> simdiki;
        Komut::Calistir(kRutin + QStringLiteral(":PersonelKayit"),
                        [&] { simdiki = Numaralama::KisiYeriBul(durum().BordroDb, kisi).no; },
                        Komut::HataDavranisi::Uyari, this);
        PersonelListesiDoldur();
        if (simdiki) kisiyeGit(*simdiki);
      }
      // Nothing was stored in either case, so a waiting move to another person must not go on.
      return false;
    }
  }
  return false;
}

// ---- field rules -----------------------------------------------------------------------------------------

void Form_Personel_Giris::gostergeleriHesapla() {
  const Donem& d = durum().donem;
  auto hesapla = [&](auto f) -> QString {
    // A failed lookup shows 0 instead of breaking off the load. The warning is given once in the
    // life of the form; otherwise moving through the list with an unreadable table would bring it
    // up for every person.
    try {
      return QString::number(f());
    } catch (const std::exception& e) {
      if (!gostergeUyarisiVerildi_) {
        gostergeUyarisiVerildi_ = true;
        ui::warning(QStringLiteral("Gösterge tablosu okunamadı; göstergeler 0 gösteriliyor.\n") + HataMetni(e),
                    QStringLiteral("Uyarı"), this);
      }
      return QStringLiteral("0");
    }
  };
  auto* derece = w<QLineEdit>("W_Per_Derece");
  auto* kademe = w<QLineEdit>("W_Per_Kademe");
  const QString unvan = w<QComboBox>("W_Per_Gorevi")->currentText();
  // No grade means no indicator, which is not the same as 0. An empty step, however, is read as 0.
  // The retirement pair is worked out in both cases, because it can depend on the actual grade as
  // well.
  if (derece->text().isEmpty()) {
    w<QLineEdit>("W_Per_Gosterge")->clear();
    w<QLineEdit>("W_Per_Ek_G")->clear();
  } else {
    const int g = derece->text().toInt(), k = kademe->text().toInt();
    w<QLineEdit>("W_Per_Gosterge")->setText(hesapla([&] { return Personel::Motor::Gosterge(d, g, k); }));
    w<QLineEdit>("W_Per_Ek_G")->setText(hesapla([&] { return Personel::Motor::EkGosterge(d, g, unvan); }));
  }
  emekliGostergeleriHesapla();
}

void Form_Personel_Giris::emekliGostergeleriHesapla() {
  const Donem& d = durum().donem;
  auto* kder = w<QLineEdit>("W_Per_K_Der");
  auto* kkad = w<QLineEdit>("W_Per_K_Kad");
  if (kder->text().isEmpty()) {
    w<QLineEdit>("W_Per_Muk_Gostergesi")->clear();
    w<QLineEdit>("W_Per_Muk_EkGos")->clear();
    return;
  }
  const int g = kder->text().toInt(), k = kkad->text().toInt();
  const bool torba = w<QCheckBox>("chkTorbaKadro")->isChecked();
  // The extra indicator uses the retirement grade for a bulk post or when the period's setting is
  // off; otherwise it uses the actual grade. With retirement grade 2, actual grade 5, the setting
  // on and no bulk post, it is looked up for grade 5, while the indicator itself is still taken
  // for grade 2.
  const int ekDerece = (torba || !emEkGosFiilDerAl_) ? g : w<QLineEdit>("W_Per_Derece")->text().toInt();
  const int ilave = int(MGenel::NullToCurrency(w<QLineEdit>("txtEm_Il_Ek_Gost")->text()).toDouble());
  const QString unvan = w<QComboBox>("W_Per_Gorevi")->currentText();
  try {
    w<QLineEdit>("W_Per_Muk_Gostergesi")->setText(QString::number(Personel::Motor::Gosterge(d, g, k)));
    // The typed addition is put on top of the table value: if the table gives 800 and the box
    // holds 200, the result is 1000. Both lookups are in one try block, so a failure of either
    // gives 0 for the indicator and leaves only the addition here, without a message.
    w<QLineEdit>("W_Per_Muk_EkGos")->setText(QString::number(ilave + Personel::Motor::EkGosterge(d, ekDerece, unvan)));
  } catch (const std::exception&) {
    w<QLineEdit>("W_Per_Muk_Gostergesi")->setText(QStringLiteral("0"));
    w<QLineEdit>("W_Per_Muk_EkGos")->setText(QString::number(ilave));
  }
}

void Form_Personel_Giris::islemKoduKurali() {
  auto* kadro = w<QComboBox>("W_Per_KadroDurumu");
  auto* tarih = w<ui::MaskedDateEdit>("W_Islem_Tarihi");
  const QString t = kadro->currentText().trimmed();
  // Without a process code there can be no date, so the date is cleared and locked. While loading,
  // the stored date is put in after this call.
  if (t.isEmpty()) {
    tarih->clearDate();
    tarih->setEnabled(false);
    Label1_23_->setText(QStringLiteral(" İşlem Tarihi"));
    return;
  }
  tarih->setEnabled(true);
  if (Personel::NakilKoduMu(t)) {
    Label1_23_->setText(QStringLiteral(" Ayrılma Tarihi"));
    // When the user picks a transfer code, the process date takes over the leaving date of the
    // transfer group, even if that is empty. While loading this is skipped, because both dates
    // have their own stored values.
    if (!davranis_->isLoading()) {
      auto* ayrilis = w<ui::MaskedDateEdit>("txtNakilAyrilmaTarihi");
      tarih->setDate(ayrilis->date());
    }
  } else {
    Label1_23_->setText(QStringLiteral(" İşlem Tarihi"));
  }
}

// For a transfer code the process date and the leaving date are one date shown in two places.
// Setting the target fires its own textChanged, which leads back here; the lock ends that second
// call at once. For other codes the two dates stay independent.
void Form_Personel_Giris::tarihEsle(bool islemden) {
  if (tarihEslemeKilidi_) return;
  tarihEslemeKilidi_ = true;
  if (Personel::NakilKoduMu(w<QComboBox>("W_Per_KadroDurumu")->currentText())) {
    auto* kaynak = w<ui::MaskedDateEdit>(islemden ? "W_Islem_Tarihi" : "txtNakilAyrilmaTarihi");
    auto* hedef = w<ui::MaskedDateEdit>(islemden ? "txtNakilAyrilmaTarihi" : "W_Islem_Tarihi");
    hedef->setDate(kaynak->date());
  }
  tarihEslemeKilidi_ = false;
}

void Form_Personel_Giris::ilceleriDoldur() {
  auto* ilce = w<QComboBox>("W_Per_Nufus_Ilce");
  const QString il = w<QComboBox>("W_Per_Nufus_Ili")->currentText().trimmed();
  // Without a province the district list is left as it is, so a stored district can still be
  // shown.
  if (il.isEmpty()) return;
  const QString onceki = ilce->currentText();
  ilce->clear();
  ilce->addItem(QString());
  ilce->addItems(SabitListeleri::Ilceler(durum().SabitDb, il));
  // The former choice is selected again after the refill, which would otherwise always leave the
  // blank.
  KayitliListe::MetinSec(ilce, onceki);
}

void Form_Personel_Giris::turRengi() {
  // Starts at 1, so "Normal" is never coloured and the blue marks a kind that departs from it. The
  // unselected options get the form's own text colour back.
  for (int i = 1; i < turlar_.size(); ++i) {
    QPalette p = turlar_[i]->palette();
    p.setColor(QPalette::WindowText, turlar_[i]->isChecked() ? QColor(0, 0, 255) : palette().color(QPalette::WindowText));
    turlar_[i]->setPalette(p);
  }
}

void Form_Personel_Giris::resimGoster() {
  w_per_resim_->clear();
  w_per_resim_->setToolTip(QString());
  if (aktifNo_ <= 0) return;
  // Read through the door of the shared folders: what it refuses is named on the picture's place.
  QString hata;
  QPixmap resim;
  // No data or an unreadable picture leaves the place empty. A picture keeps its proportions
  // inside the 84 by 104 frame: one of 600 by 800 becomes 78 by 104.
  if (resim.loadFromData(Personel::ResimVerisi(durum().donem, aktifNo_, &hata)))
    w_per_resim_->setPixmap(resim.scaled(w_per_resim_->size(), Qt::KeepAspectRatio));
  w_per_resim_->setToolTip(hata);
}

// Needs a loaded row and not just a number, since the person's identity is taken from it. The
// picture is read again whether or not the storing worked, so the form shows what is really there.
bool Form_Personel_Giris::ResimKaydet(const QString& dosya) {
  if (aktifNo_ <= 0 || !yuklenen_ || !davranis_->requireWriteRight()) return false;
  const bool tamam = Komut::Calistir(kRutin + QStringLiteral(":w_per_resim_Click"),
                                     [&] { Personel::ResimKaydet(durum().donem, Personel::KisiOlarak(*yuklenen_), dosya); },
                                     Komut::HataDavranisi::Uyari, this);
  resimGoster();
  return tamam;
}

void Form_Personel_Giris::IcraDegerleriniAl(double nafaka, double icra, double toplam, double odenen) {
  // The garnishment entry has stored these sums in the person's row: they are shown as stored
  // values, not as edits, and the row as loaded takes them too, so that the next save does not
  // take the entry's own write for another user's change. The other columns keep the values they
  // were loaded with, so a real change by someone else still asks.
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  w<ui::NumberEdit>("W_Per_Nafaka")->setValue(nafaka);
  w<ui::NumberEdit>("W_Per_Icra")->setValue(icra);
  w<ui::NumberEdit>("W_Per_Icra_Top")->setValue(toplam);
  w<ui::NumberEdit>("W_Per_Icra_Odenen")->setValue(odenen);
  if (!yuklenen_ || aktifNo_ <= 0) return;
  Komut::Calistir(kRutin + QStringLiteral(":IcraDegerleriniAl"), [&] {
    // Only the four garnishment columns are taken over from the fresh row. Replacing the whole
    // copy would hide a change another user made to other columns, and the next save would
    // overwrite it.
    const std::optional<PersonelGenel> saklanan = Personel::PersonelOku(durum().BordroDb, aktifNo_, durum().AktifAy);
    if (!saklanan) return;
    yuklenen_->Per_Icra = saklanan->Per_Icra;
    yuklenen_->Per_Icra_Top = saklanan->Per_Icra_Top;
    yuklenen_->Per_Icra_Odenen = saklanan->Per_Icra_Odenen;
    yuklenen_->Per_Nafaka = saklanan->Per_Nafaka;
  }, Komut::HataDavranisi::Uyari, this);
}

void Form_Personel_Giris::detayAc(const QString& formAdi, bool soru) {
  if (soru && !gecmeyeIzin()) return;
  // The special deductions screen may be opened with nobody shown; the other screens need a
  // person.
  if (aktifNo_ <= 0 && formAdi != QLatin1String("Form_Ozel_Kesintiler")) return;
  // The opened screen picks what it knows from these named values, and the number is given under
  // two names. The last entry hands over this form itself as the target for values, and gezgin_
  // lets the screen move through the list.
  QVariantMap ozellikler{{Personel::kPersonelNoOzelligi, aktifNo_},
                         {Personel::kKisiGezginiOzelligi, QVariant::fromValue<QObject*>(gezgin_)},
                         {QStringLiteral("Personel_No"), aktifNo_},
                         {QStringLiteral("Ay"), durum().AktifAy},
                         {QStringLiteral("PerAdiSoyadi"), aktifAd_ + u' ' + aktifSoyad_},
                         {QStringLiteral("FORM_ADI"), objectName()},
                         {QStringLiteral("SonucAyi"), durum().AktifAy},
                         {QStringLiteral("Degerlerin_Aktarilacagi_Form"), QVariant::fromValue<QObject*>(this)}};
  Komut::Calistir(kRutin + QStringLiteral(":") + formAdi, [&] { Kabuk::EkranAc(formAdi, ozellikler, haklar_, true, this); },
                  Komut::HataDavranisi::Uyari, this);
}

// Unsaved edits are settled first, because a successful rename loads the person again and would
// drop them. Then the write right is tested, so that nobody fills in names that could not be
// stored.
void Form_Personel_Giris::adSoyadPaneliniAc() {
  if (!gecmeyeIzin() || aktifNo_ <= 0) return;
  if (!davranis_->requireWriteRight()) return;
  {
    // The panel's boxes are no edit of the person.
    ui::FormBehavior::LoadingGuard doldurma(*davranis_);
    txt_E_Per_ad_->setText(aktifAd_);
    txt_E_Per_Soyad_->setText(aktifSoyad_);
    txt_Y_Per_Ad_->clear();
    txt_Y_Per_Soyad_->clear();
  }
  // The form is locked before the panel is shown; the unlocking comes from the hide event, so no
  // way of closing has to remember it.
  formuKilitle(true);
  ui::showPanel(Frm_Ad_Soy_, findChild<QPushButton*>(QStringLiteral("Cmd_Ad_Soy_Degistir")));
  txt_Y_Per_Ad_->setFocus();
}

void Form_Personel_Giris::formuKilitle(bool kilitli) {
  // While the name-change panel is open it is the only thing in use: the person it renames cannot
  // be changed under it (list, letters, leavers tick, previous and next), nor anything else done.
  QList<QWidget*> kontroller{vspPersonel_, TabStrip1_, CHK_ISTEN_AYRILANLAR_GOZUKMESIN_, SSTab2_, Command6_, Command7_};
  for (QPushButton* d : detaylar_) kontroller << d;
  for (const char* ad : {"CmdNewRecord", "Cmd_Save", "Cmd_Ad_Soy_Degistir", "Command3"})
    kontroller << findChild<QPushButton*>(QString::fromLatin1(ad));
  for (QWidget* k : kontroller) {
    if (!k) continue;
    if (kilitli) {
      // The former state is kept on each control, since a detail button may already be disabled
      // for lack of its screen. Unlocking restores only controls with a kept state and then
      // removes it, so an extra hide event does no harm. Locking twice in a row would store the
      // locked state as the former one.
      k->setProperty("adSoyadOncesi", k->isEnabled());
      k->setEnabled(false);
    } else if (k->property("adSoyadOncesi").isValid()) {
      k->setEnabled(k->property("adSoyadOncesi").toBool());
      k->setProperty("adSoyadOncesi", QVariant());
    }
  }
  w_per_resim_->setEnabled(!kilitli);
  // Esc cancels the panel while it is open, as "Vazgeç" does, and leaves the form otherwise.
  auto* esc = findChild<QPushButton*>(QString::fromLatin1(kilitli ? "Cmd_Vazgec" : "Command3"));
  // The key is tied to a button, so Esc does exactly what a click on that button does. If the
  // button is not found the present binding stays.
  if (esc) davranis_->bindKey(QKeyCombination(Qt::Key_Escape), esc);
}

bool Form_Personel_Giris::AdSoyadDegistir(const QString& yeniAd, const QString& yeniSoyad) {
  if (aktifNo_ <= 0 || !davranis_->requireWriteRight()) return false;
  bool tamam = false;
  Komut::Calistir(kRutin + QStringLiteral(":Cmd_Tamam_Click"), [&] {
    try {
      // The old names are passed along with the number, so the change names the person it is meant
      // for and not only a number.
      Personel::AdSoyadDegistir(durum().BordroDb, aktifNo_, aktifAd_, aktifSoyad_, yeniAd, yeniSoyad);
      tamam = true;
    } catch (const IsHatasi& e) {
      // An error without a routine name is shown as a plain notice and the panel stays open for
      // another try. The others are thrown on to the surrounding command, which reports them its
      // own way.
      if (!e.rutin().isEmpty()) throw;
      ui::showMessage({e.mesaj(), QStringLiteral("Uyarı"), ui::Icon::Information}, this);
    }
  }, Komut::HataDavranisi::Uyari, this);
  if (!tamam) return false;
  const int r = vspPersonel_->activeRow();
  auto& s = vspPersonel_->sheet();
  // The visible name and the hidden pair have to be changed together, because satiraGit loads the
  // person with the names from the hidden columns. Row order and letter filter are left alone
  // until the next refill.
  s.setText(r, 2, yeniAd.trimmed() + u' ' + yeniSoyad.trimmed());
  s.setText(r, 3, yeniAd.trimmed());
  s.setText(r, 4, yeniSoyad.trimmed());
  satiraGit(r);
  return true;
}

void Form_Personel_Giris::kidemTerfiListesi() {
  const QString formAdi = QStringLiteral("Form_Otomatik_Kidem_Yili_Liste");
  if (!Ekranlar::Kayitli(formAdi)) return;
  QList<Personel::KidemTerfiSatiri> liste;
  Komut::Calistir(kRutin + QStringLiteral(":Otomatik_Kidem_Yili"), [&] { liste = Personel::KidemTerfiListesi(durum().donem); },
                  Komut::HataDavranisi::Uyari, this);
  if (liste.isEmpty()) return;
  QVariantList satirlar;
  for (const Personel::KidemTerfiSatiri& s : liste)
    satirlar << QVariant(QVariantList{s.siraNo, s.adSoyad, s.kidemTarihi, s.fiiliTarihi, s.terfiTuru, s.kidemYili});
  Komut::Calistir(kRutin + QStringLiteral(":Otomatik_Kidem_Yili"),
                  [&] { Kabuk::EkranAc(formAdi, {{QStringLiteral("Satirlar"), satirlar}}, haklar_, true, this); },
                  Komut::HataDavranisi::Uyari, this);
}

void Form_Personel_Giris::kurallariBagla() {
  // The list: a letter, the leavers tick, a click or a key on another row (asking first).
  connect(TabStrip1_, &ui::LetterTabBar::letterChosen, this, [this](const QString&) {
    if (gecmeyeIzin()) PersonelListesiDoldur();
  });
  connect(CHK_ISTEN_AYRILANLAR_GOZUKMESIN_, &QCheckBox::clicked, this, [this] {
    if (gecmeyeIzin()) PersonelListesiDoldur();
  });
  connect(vspPersonel_, &GridView::leaveCell, this, [this](int, int row, int, int yeniSatir, bool* iptal) {
    // A move within the row, a move while no person counts as shown and moves made during loading
    // need no question. satiraGit and PersonelListesiDoldur set gosterilenSatir_ to -1 or 0 for
    // this reason. Setting the flag keeps the cursor where it is.
    if (yeniSatir == row || gosterilenSatir_ <= 0 || davranis_->isLoading()) return;
    if (!gecmeyeIzin()) *iptal = true;
  });
  connect(vspPersonel_, &GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col >= 1) {
      if (!gecmeyeIzin()) return;
      genelmodule::SortGrid(vspPersonel_->sheet(), col);
      // Sorting puts other people on the row numbers, so the remembered row means nothing any
      // more. The person now on the active row is loaded afresh, which is why the leave question
      // had to come before the sorting.
      gosterilenSatir_ = -1;
      PERSONEL_GOSTER();
      return;
    }
    // A click on the person already shown does nothing, so unsaved edits survive it.
    if (row >= 1 && row != gosterilenSatir_ && !davranis_->isLoading()) PERSONEL_GOSTER();
  });

  // Indicators follow grade, step, duty, retirement grade and the extra indicator.
  for (const char* ad : {"W_Per_Derece", "W_Per_Kademe"})
    connect(w<QLineEdit>(ad), &QLineEdit::textChanged, this, [this, ad] {
      if (davranis_->isLoading()) return;
      auto* derece = w<QLineEdit>("W_Per_Derece");
      if (QLatin1String(ad) == QLatin1String("W_Per_Derece")) {
        // Above the limit the warning is given and the indicators keep their last figures, so the
        // tables are not asked for a grade beyond 20. The typed text stays in the box.
        if (MGenel::NullToCurrency(derece->text()) > Para(20)) {
          ui::showMessage({Personel::kDereceSiniri, QStringLiteral("Uyarı"), ui::Icon::Warning}, this);
          derece->setFocus();
          return;
        }
        // An emptied grade takes the step down with it. Setting the step fires this same rule for
        // the step box, which finds no empty grade text to react to and only works the indicators
        // out once more.
        if (derece->text().isEmpty()) w<QLineEdit>("W_Per_Kademe")->setText(QStringLiteral("0"));
      }
      gostergeleriHesapla();
    });
  for (const char* ad : {"W_Per_K_Der", "W_Per_K_Kad", "txtEm_Il_Ek_Gost"})
    connect(w<QLineEdit>(ad), &QLineEdit::textChanged, this, [this, ad] {
      if (davranis_->isLoading()) return;
      auto* kder = w<QLineEdit>("W_Per_K_Der");
      if (QLatin1String(ad) == QLatin1String("W_Per_K_Der")) {
        if (MGenel::NullToCurrency(kder->text()) > Para(20)) {
          ui::showMessage({Personel::kDereceSiniri, QStringLiteral("Uyarı"), ui::Icon::Warning}, this);
          kder->setFocus();
          return;
        }
        if (kder->text().isEmpty()) w<QLineEdit>("W_Per_K_Kad")->setText(QStringLiteral("0"));
      }
      // These three boxes touch only the retirement pair, so the actual indicators are not looked
      // up again.
      emekliGostergeleriHesapla();
    });
  connect(w<QCheckBox>("chkTorbaKadro"), &QCheckBox::toggled, this, [this] {
    if (!davranis_->isLoading()) emekliGostergeleriHesapla();
  });
  connect(w<QComboBox>("W_Per_Gorevi"), &QComboBox::currentIndexChanged, this, [this] {
    if (!davranis_->isLoading()) gostergeleriHesapla();
  });

  // The two marital-status lists mirror each other; the spouse status needs "Evli".
  auto* medeni = w<QComboBox>("W_Per_Medeni");
  auto* nufusMedeni = w<QComboBox>("W_Per_Nufus_Medeni");
  auto ayna = [this](QComboBox* kaynak, QComboBox* hedef) {
    // The comparison ends the echo: setting the second list fires its rule, which finds both texts
    // equal and sets nothing more. Without it the two lists would keep calling each other.
    if (hedef->currentText() != kaynak->currentText()) KayitliListe::MetinSec(hedef, kaynak->currentText());
    auto* es = w<QComboBox>("W_Per_Es_Durumu");
    const bool evli = kaynak->currentText() == QLatin1String("Evli");
    // For anything but "Evli" the spouse status goes back to the blank and is locked. While
    // loading only the lock is applied, since the stored status is shown as it is.
    if (!evli && !davranis_->isLoading()) es->setCurrentIndex(0);
    es->setEnabled(evli);
  };
  connect(medeni, &QComboBox::currentIndexChanged, this, [=] { ayna(medeni, nufusMedeni); });
  connect(nufusMedeni, &QComboBox::currentIndexChanged, this, [=] { ayna(nufusMedeni, medeni); });

  connect(optUcretli_, &QButtonGroup::idToggled, this, [this](int, bool) { turRengi(); });
  connect(w<QComboBox>("W_Per_KadroDurumu"), &QComboBox::currentIndexChanged, this, [this] {
    if (!davranis_->isLoading()) islemKoduKurali();
  });
  connect(w<QLineEdit>("W_Islem_Tarihi"), &QLineEdit::textChanged, this, [this] { tarihEsle(true); });
  connect(w<QLineEdit>("txtNakilAyrilmaTarihi"), &QLineEdit::textChanged, this, [this] { tarihEsle(false); });
  connect(w<QComboBox>("W_Per_Nufus_Ili"), &QComboBox::currentIndexChanged, this, [this] {
    if (!davranis_->isLoading()) ilceleriDoldur();
  });

  // The code names follow the codes as they are typed.
  connect(w<QLineEdit>("TXT_ISKUR_MeslekKodu"), &QLineEdit::textChanged, this, [this](const QString& t) {
    // There is no loading test here on purpose of the load itself: setting the stored code is what
    // fills in the description. The same holds for the company code below.
    const QString ad = Module_Ortak::IskurMeslekTanimi(t.trimmed());
    w<QLineEdit>("TXT_ISKUR_MeslekTanimi")->setText(ad);
    w<QLineEdit>("TXT_ISKUR_MeslekTanimi")->setToolTip(ad);
    w<QLineEdit>("TXT_ISKUR_MeslekKodu")->setToolTip(t);
  });
  connect(w<QLineEdit>("TXT_BES_SIRKET_KODU"), &QLineEdit::textChanged, this, [this](const QString& t) {
    const QString ad = Module_Ortak::BesSirketAdi(int(MGenel::NullToCurrency(t).toDouble()));
    w<QLineEdit>("TXT_BES_SIRKET_ADI")->setText(ad);
    w<QLineEdit>("TXT_BES_SIRKET_ADI")->setToolTip(ad);
    w<QLineEdit>("TXT_BES_SIRKET_KODU")->setToolTip(t);
  });
  // The ratio box takes digits and "/".
  w<QLineEdit>("W_Per_Maas_Orani")
      ->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]*")),
                                                     w<QLineEdit>("W_Per_Maas_Orani")));
}

bool Form_Personel_Giris::eventFilter(QObject* nesne, QEvent* olay) {
  // This covers each way the panel can close. The event is not consumed and goes on to the base
  // class.
  if (nesne == Frm_Ad_Soy_ && olay->type() == QEvent::Hide) formuKilitle(false);
  if (nesne == w_per_resim_ && olay->type() == QEvent::MouseButtonPress) {
    // While the name panel is open the picture is locked, and the press is swallowed here so that
    // no file can be chosen for a person about to be renamed.
    if (!w_per_resim_->isEnabled()) return true;
    if (aktifNo_ > 0 && davranis_->requireWriteRight()) {
      ui::FileDialogRequest istek;
      istek.title = QStringLiteral("Resim Seçimi");
      istek.filter = QStringLiteral("Resim Dosyaları (*.Bmp,*.Jpg)|*.bmp;*.jpg;*.jpeg;*.png");
      // A cancelled dialog gives no file name, and the present picture stays.
      if (const auto dosya = ui::openFileName(istek, this)) ResimKaydet(*dosya);
    }
    return true;
  }
  return QDialog::eventFilter(nesne, olay);
}
