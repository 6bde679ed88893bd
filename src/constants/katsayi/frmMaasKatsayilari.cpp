// The salary coefficients screen.

#include "constants/katsayi/frmMaasKatsayilari.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "constants/izgara/AylikIzgaralar.h"
#include "constants/AyUyarilari.h"
#include "constants/KatsayiIslemleri.h"
#include "constants/katsayi/KatsayiOnayi.h"
#include "common/Okuyucular.h"
#include "platform/db/DbError.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/AyDegisimi.h"

using Katsayi::Gosterim;
using Katsayi::Yazim;
namespace ui = mvx::ui;

namespace {

// Computed once at static initialisation, so a later change in what ProgramAdi() returns does not
// reach these message titles.
const QString kBaslik = Module_Ortak::ProgramAdi();
// The most a transfer allowance box takes.
constexpr double kTayinTavani = 30000;

}  // namespace

// The month is taken from the active month once, here, and every read and save of this window uses
// that ay_. The order of the body matters: olustur() creates the boxes and grids that the change
// tracking and the connects need, and the load comes last because it uses both davranis_ and the
// finished widgets.
frmMaasKatsayilari::frmMaasKatsayilari(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar), ay_(durum().AktifAy) {
  setObjectName(QStringLiteral("frmMaasKatsayilari"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("MAAŞ KATSAYILARI")));
  olustur();

  davranis_ = new ui::FormBehavior(this);
  Kabuk::AyaBagli(this);  // it shows and saves the working month
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  davranis_->trackAllChanges();
  // The grids report edits through their own signal, so each is tied to the form's changed flag by
  // hand. A grid added to the screen belongs in this list and in the one in
  // degisiklikleriSifirla().
  for (SabitIzgara::SabitIzgarasi* g : std::initializer_list<SabitIzgara::SabitIzgarasi*>{
           spGelirVergisi_, spLojman_, vaEmekli_, spKefalet_})
    connect(g, &SabitIzgara::SabitIzgarasi::changed, davranis_, &ui::FormBehavior::markChanged);
  davranis_->setSaveQuestion({QStringLiteral("Değişen Bilgileri Kaydedeyim mi?"), QStringLiteral("Değişen Bilgiler Var !"),
                              ui::Icon::Warning, ui::Buttons::YesNoCancel, ui::Answer::Cancel});
  // Yes saves and closes; without the write right the refusal is shown and the screen still
  // closes. A mistyped number or a failed save keeps it open with its edits.
  davranis_->setSaveHandler([this] { return KatsayilariKaydet() || !haklar_.yazma; });
  // Esc leaves at once, without the question and without saving.
  davranis_->setEscapeHandler([this] {
    // Cleared before reject(), so that a check of the flag on the way out finds no edits to ask
    // about.
    davranis_->setChanged(false);
    reject();
  });

  setWindowState(Qt::WindowMaximized);
  KatsayilariOku();
}

frmMaasKatsayilari::~frmMaasKatsayilari() = default;

bool frmMaasKatsayilari::degisti() const { return davranis_->isChanged(); }

// Builds the window as three columns of frames over a bottom row with the notes and buttons.
// Creating a box and binding it to its column in alanlar_ go together: the binding list drives the
// fill, the clear, the save and the colouring, so a box added without ekle() would show nothing
// and save nothing.
void frmMaasKatsayilari::olustur() {
  auto* ana = new QGridLayout(this);

  const auto cerceve = [this](const QString& baslik) {
    auto* g = new QGroupBox(baslik, this);
    auto* f = new QFormLayout(g);
    f->setLabelAlignment(Qt::AlignLeft);
    return std::pair{g, f};
  };
  // Adds one labelled box to a form and binds it to its column. A length of 0 sets no limit; it is
  // used where the display form can be long, since QLineEdit cuts a text set by code to its
  // maximum length too: "1.234,50" has 8 characters and would lose its last one in a box of 7.
  const auto kutu = [this](QFormLayout* f, const char* ad, const QString& etiket, int uzunluk, QStringView sutun,
                           Gosterim gosterim, Yazim yazim) {
    // The form was constructed on its group box, so parentWidget() is that frame, which then owns
    // the box.
    auto* e = new QLineEdit(f->parentWidget());
    e->setObjectName(QString::fromLatin1(ad));
    if (uzunluk > 0) e->setMaxLength(uzunluk);
    e->setAlignment(Qt::AlignRight);
    f->addRow(etiket, e);
    alanlar_.ekle(e, sutun, gosterim, yazim);
    return e;
  };

  // Column 0: base values, family allowance, deduction rates.
  auto [fraTemel, temel] = cerceve(QStringLiteral("Temel Değerler"));
  kutu(temel, "w_maas_katsayisi", QStringLiteral(" Maaş Katsayısı"), 0, u"Sb_Maas_Katsayisi", Gosterim::Katsayi,
       Yazim::Sayi);
  kutu(temel, "w_Isgucluk_katsayisi", QStringLiteral(" İş Güçlüğü Katsayısı"), 0, u"Sb_Gucluk_Katsayisi",
       Gosterim::Katsayi, Yazim::Sayi);
  kutu(temel, "w_taban_aylik_gosterge", QStringLiteral(" Taban Aylık Gösterge"), 7, u"Sb_Taban_Aylik_Gosterge",
       Gosterim::Tutar, Yazim::Sayi);
  kutu(temel, "w_taban_aylik_katsayi", QStringLiteral(" Taban Aylık Katsayı"), 0, u"Sb_Taban_Aylik_Katsayi",
       Gosterim::Katsayi, Yazim::Sayi);
  kutu(temel, "w_kidem_aylik_puani", QStringLiteral(" Kıdem Aylık Puan"), 7, u"Sb_Kidem_Aylik_Puani", Gosterim::Tutar,
       Yazim::Sayi);
  kutu(temel, "w_en_yuksek_devlet_memuru_gostergesi", QStringLiteral(" En Yük.Dev.Mem.Göst."), 7,
       u"Sb_En_Yuksek_Devlet_Memuru_Gostergesi", Gosterim::Tutar, Yazim::Sayi);

  auto [fraAile, aile] = cerceve(QStringLiteral("Aile Yardımı"));
  kutu(aile, "w_aile_yardimi", QStringLiteral(" Aile Yardımı Puanı"), 7, u"Sb_Aile_Yardimi", Gosterim::Tutar,
       Yazim::Sayi);
  kutu(aile, "w_cocuk_yardimi", QStringLiteral(" Çocuk Yardımı Puanı"), 7, u"Sb_Cocuk_Yardimi", Gosterim::Tutar,
       Yazim::Sayi);
  kutu(aile, "w_max_cocuk_yardimi_sayisi", QStringLiteral(" Max. Çocuk Sayısı"), 3, u"Sb_Max_Cocuk_Yardimi_Sayisi",
       Gosterim::Tutar, Yazim::Sayi);

  auto [fraKesinti, kesinti] = cerceve(QStringLiteral("Kesinti Oranları"));
  kutu(kesinti, "W_Rapor_Orani", QStringLiteral(" Rapor Oranı (%)"), 7, u"Sb_Rapor_Orani", Gosterim::Tutar,
       Yazim::Sayi);
  kutu(kesinti, "W_Rapor_Siniri", QStringLiteral(" Rapor Sınırı"), 2, u"Sb_Rapor_Siniri", Gosterim::Tutar,
       Yazim::Sayi);
  // With SifirOndeKati an emptied box stores 0, because "0" is put in front of the text before it
  // is read: "" becomes "0" and ",5" becomes "0,5".
  kutu(kesinti, "txtEm_Ilk_Kes_Orn", QStringLiteral(" Emekli Kes. Oranı İlk Giriş (%)"), 7, u"Sb_Em_Ilk_Kes_Orn",
       Gosterim::Tutar, Yazim::SifirOndeKati);
  // With KatiSayi an emptied box keeps the stored rate instead of writing 0; to set the rate to
  // zero the user has to type 0.
  kutu(kesinti, "w_damga_vergisi_orani", QStringLiteral(" Damga Vergisi Oranı (Binde)"), 7,
       u"Sb_Damga_Vergisi_Orani", Gosterim::Tutar, Yazim::KatiSayi);
  kutu(kesinti, "W_Ilksan", QStringLiteral(" İlksan Oranı %"), 7, u"Sb_Ilksan", Gosterim::Tutar, Yazim::Sayi);
  kutu(kesinti, "w_emekli_kesenek_personel", QStringLiteral(" Personel Emekli Keseneği (%)"), 7,
       u"Sb_Emekli_Kesenek_Personel", Gosterim::Tutar, Yazim::Sayi);
  kutu(kesinti, "w_emekli_kesenek_devlet", QStringLiteral(" Devlet Emekli Keseneği (%)"), 7,
       u"Sb_Emekli_Kesenek_Devlet", Gosterim::Tutar, Yazim::Sayi);
  kutu(kesinti, "W_Oyak", QStringLiteral(" OYAK Oranı %"), 7, u"Sb_Oyak", Gosterim::Tutar, Yazim::SifirOndeKati);
  {
    // This row is put together by hand because it holds a button beside the box, which kutu()
    // cannot do; the box still has to be bound in alanlar_ like the others.
    auto* satir = new QWidget(fraKesinti);
    auto* h = new QHBoxLayout(satir);
    h->setContentsMargins(0, 0, 0, 0);
    auto* e = new QLineEdit(satir);
    e->setObjectName(QStringLiteral("W_Kefalet"));
    e->setMaxLength(7);
    e->setAlignment(Qt::AlignRight);
    auto* b = new QPushButton(QStringLiteral("..."), satir);
    // kefaletCercevesiGoster() finds the button by this name to place the panel. Renamed here
    // alone, the lookup would give a null anchor.
    b->setObjectName(QStringLiteral("Cmd_Kefalet_Tipi"));
    b->setFixedWidth(28);
    h->addWidget(e);
    h->addWidget(b);
    kesinti->addRow(QStringLiteral(" Kefalet Oranı %"), satir);
    alanlar_.ekle(e, u"Sb_Kefalet", Gosterim::Tutar, Yazim::SifirOndeKati);
    connect(b, &QPushButton::clicked, this, &frmMaasKatsayilari::kefaletCercevesiGoster);
  }

  // Column 1: disability deductions, union aid, foreign languages, transfer allowances.
  auto [fraSakatlik, sakatlik] = cerceve(QStringLiteral("Sakatlık İndirim Katları"));
  kutu(sakatlik, "w_sakatlik_indirimi1", QStringLiteral(" 1.Derece"), 0, u"Sb_Sakatlik_Indirimi1", Gosterim::Tutar2,
       Yazim::Sayi);
  kutu(sakatlik, "w_sakatlik_indirimi2", QStringLiteral(" 2.Derece"), 0, u"Sb_Sakatlik_Indirimi2", Gosterim::Tutar2,
       Yazim::Sayi);
  kutu(sakatlik, "w_sakatlik_indirimi3", QStringLiteral(" 3.Derece"), 0, u"Sb_Sakatlik_Indirimi3", Gosterim::Tutar2,
       Yazim::Sayi);

  auto [fraSendika, sendika] = cerceve(QStringLiteral("Sendika Yardımı"));
  sendika_ = kutu(sendika, "txtSendikaYardimi", QStringLiteral(" Sendika Yardımı"), 0, u"Sb_SendikaYardimi",
                  Gosterim::Tutar, Yazim::Sayi);
  // eventFilter() recognises the box by the sendika_ pointer, so both the pointer and this call
  // are needed for the key restriction to work.
  sendika_->installEventFilter(this);

  auto* fraDil = new QGroupBox(QStringLiteral("Yabancı Dil Göstergeleri"), this);
  {
    auto* v = new QVBoxLayout(fraDil);
    v->addWidget(new QLabel(QStringLiteral("Yabancı dil bilgisinden kurumlarınca yararlanılan personele;"), fraDil));
    auto* f1 = new QFormLayout;
    v->addLayout(f1);
    v->addWidget(new QLabel(QStringLiteral("Yabancı dil bilgisinden kurumlarınca yararlanılmayan personele;"), fraDil));
    auto* f2 = new QFormLayout;
    v->addLayout(f2);
    // Counterpart of kutu() for the two forms that share this one frame, each under its own
    // heading; the boxes take at most 6 characters.
    const auto dil = [&](QFormLayout* f, const char* ad, const QString& etiket, QStringView sutun) {
      auto* e = new QLineEdit(fraDil);
      e->setObjectName(QString::fromLatin1(ad));
      e->setMaxLength(6);
      e->setAlignment(Qt::AlignRight);
      f->addRow(etiket, e);
      alanlar_.ekle(e, sutun, Gosterim::Tutar, Yazim::Sayi);
    };
    // The number in a name does not follow the level's position: B is bound to the column ending
    // in 2, C to 3 and DA to 4, while A2, DB and DC carry their letters. Go by the label when
    // changing a binding.
    dil(f1, "w_yabancidil_gostergesi1", QStringLiteral(" A1 düzeyi (96-100 puan)"), u"Sb_YabanciDil_Gostergesi1");
    dil(f1, "w_yabancidil_gostergesiA2", QStringLiteral(" A2 düzeyi (90-95 puan)"), u"Sb_YabanciDil_GostergesiA2");
    dil(f1, "w_yabancidil_gostergesi2", QStringLiteral(" B düzeyi"), u"Sb_YabanciDil_Gostergesi2");
    dil(f1, "w_yabancidil_gostergesi3", QStringLiteral(" C düzeyi"), u"Sb_YabanciDil_Gostergesi3");
    dil(f2, "w_yabancidil_gostergesi4", QStringLiteral(" DA düzeyi"), u"Sb_YabanciDil_Gostergesi4");
    dil(f2, "w_yabancidil_gostergesiDB", QStringLiteral(" DB düzeyi"), u"Sb_YabanciDil_GostergesiDB");
    dil(f2, "w_yabancidil_gostergesiDC", QStringLiteral(" DC düzeyi"), u"Sb_YabanciDil_GostergesiDC");
  }

  auto [fraTayin, tayin] = cerceve(QStringLiteral("Tayin Bedelleri"));
  // The position in this array fixes the box's object name (TxtTayinBedelleri_0 to _3) and its
  // slot in tayin_, so reordering the rows renames the boxes.
  const std::array<std::pair<QString, QStringView>, 4> tayinler{{{QStringLiteral(" 01 - Normal "), u"Sb_Tayin"},
                                                                 {QStringLiteral(" 02 - Kuvvetli"), u"Sb_TayinKuvvetli"},
                                                                 {QStringLiteral(" 03 - Hemşire"), u"Sb_TayinHemsire"},
                                                                 {QStringLiteral(" 04 - Zayıf"), u"Sb_TayinZayif"}}};
  for (int i = 0; i < 4; ++i) {
    auto* e = new QLineEdit(fraTayin);
    e->setObjectName(QStringLiteral("TxtTayinBedelleri_%1").arg(i));
    e->setMaxLength(7);
    e->setAlignment(Qt::AlignRight);
    tayin->addRow(tayinler[size_t(i)].first, e);
    alanlar_.ekle(e, tayinler[size_t(i)].second, Gosterim::Tutar, Yazim::Sayi);
    tayin_[size_t(i)] = e;
    connect(e, &QLineEdit::textChanged, this, [this, e] { tayinBedeliDegisti(e); });
  }

  // Column 2: the band grids.
  const auto izgara = [this](QWidget* iz, const QString& baslik) {
    auto* g = new QGroupBox(baslik, this);
    auto* v = new QVBoxLayout(g);
    iz->setParent(g);
    v->addWidget(iz);
    return g;
  };
  // These three are created without a parent; izgara() puts each into its frame, which owns it
  // from then on. The surety grid gets its frame directly in the constructor.
  spGelirVergisi_ = new SabitIzgara::GelirVergisiIzgarasi(haklar_);
  spLojman_ = new SabitIzgara::LojmanTazminatIzgarasi(haklar_);
  vaEmekli_ = new SabitIzgara::EmekliTazminatIzgarasi(haklar_);
  QGroupBox* fraGv = izgara(spGelirVergisi_, QStringLiteral("Gelir Vergisi Dilimleri"));
  QGroupBox* fraLoj = izgara(spLojman_, QStringLiteral("LojmanTazminatları"));
  QGroupBox* fraEm = izgara(vaEmekli_, QStringLiteral("Emekli Tazminat Oranları"));

  // The surety frame, hidden until "..." shows it over the screen.
  fraKefalet_ = new QGroupBox(QStringLiteral("Kefalet Matrahı Hesabı"), this);
  fraKefalet_->setObjectName(QStringLiteral("Fra_Kefalet"));
  {
    auto* v = new QVBoxLayout(fraKefalet_);
    spKefalet_ = new SabitIzgara::KefaletIzgarasi(haklar_, fraKefalet_);
    v->addWidget(spKefalet_);
    // A panel window beside "...", titled with its caption, not a frame over the fields.
    mvx::ui::makePanel(fraKefalet_, fraKefalet_->title());
    // The title is removed only after makePanel() has been given it as the panel's caption; in the
    // reverse order the caption would be empty.
    fraKefalet_->setTitle(QString());
    fraKefalet_->setFlat(true);
    fraKefalet_->hide();
  }

  auto* kayit = new QPushButton(QStringLiteral("Ka&yıt"), this);
  kayit->setObjectName(QStringLiteral("CmdSave"));
  auto* cikis = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
  cikis->setObjectName(QStringLiteral("CmdExit"));
  connect(kayit, &QPushButton::clicked, this, &frmMaasKatsayilari::KayitTiklandi);
  // Exit goes through close() with the changed flag untouched, unlike Esc, which clears the flag
  // first and so drops the edits.
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);
  // Push buttons in a QDialog are auto-default, so Enter pressed in a box could click one; save
  // and exit are taken out of that.
  kayit->setAutoDefault(false);
  cikis->setAutoDefault(false);

  auto* sol = new QVBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(fraTemel), static_cast<QWidget*>(fraAile), static_cast<QWidget*>(fraKesinti)})
    sol->addWidget(w);
  sol->addStretch();
  auto* orta = new QVBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(fraSakatlik), static_cast<QWidget*>(fraSendika), static_cast<QWidget*>(fraDil),
                     static_cast<QWidget*>(fraTayin)})
    orta->addWidget(w);
  orta->addStretch();
  auto* sag = new QVBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(fraGv), static_cast<QWidget*>(fraLoj), static_cast<QWidget*>(fraEm)})
    sag->addWidget(w);
  // The notes and the confirm button start hidden. notlariGoster() decides about both after each
  // load, save and confirmation.
  lblNotlar_ = new QLabel(this);
  lblNotlar_->setObjectName(QStringLiteral("lblBosYillikDegerler"));
  lblNotlar_->setWordWrap(true);
  lblNotlar_->hide();
  cmdKatsayiOnayla_ = new QPushButton(QStringLiteral("Katsayıları Onayla"), this);
  cmdKatsayiOnayla_->setObjectName(QStringLiteral("cmdKatsayilariOnayla"));
  cmdKatsayiOnayla_->setAutoDefault(false);
  cmdKatsayiOnayla_->hide();
  connect(cmdKatsayiOnayla_, &QPushButton::clicked, this, &frmMaasKatsayilari::katsayilariOnayla);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(lblNotlar_, 1);
  dugmeler->addWidget(cmdKatsayiOnayla_);
  dugmeler->addStretch();
  dugmeler->addWidget(kayit);
  dugmeler->addWidget(cikis);
  ana->addLayout(sol, 0, 0);
  ana->addLayout(orta, 0, 1);
  ana->addLayout(sag, 0, 2);
  ana->addLayout(dugmeler, 1, 0, 1, 3);

  // The surety calculation is a packed value that comes from a grid, not a box. Without this entry
  // sutunlar() would leave its column out and the value KatsayilariKaydet() puts in the record
  // would not be among the columns to write.
  alanlar_.ekSutun(u"Sb_Kefalet_Hesabi");
}

// Makes the present contents the unedited state, after a load or a successful save. The form's
// flag is cleared last, so a changed signal raised while a grid is being reset cannot leave the
// form marked.
void frmMaasKatsayilari::degisiklikleriSifirla() {
  for (SabitIzgara::SabitIzgarasi* g : std::initializer_list<SabitIzgara::SabitIzgarasi*>{
           spGelirVergisi_, spLojman_, vaEmekli_, spKefalet_})
    g->degisiklikSifirla();
  davranis_->setChanged(false);
}

// Works as a toggle: a second click on "..." hides the panel. Hiding discards nothing, since the
// save reads the surety grid whether or not it is visible.
void frmMaasKatsayilari::kefaletCercevesiGoster() {
  if (fraKefalet_->isVisible()) {
    fraKefalet_->hide();
    return;
  }
  mvx::ui::showPanel(fraKefalet_, findChild<QWidget*>(QStringLiteral("Cmd_Kefalet_Tipi")));
}

void frmMaasKatsayilari::tayinBedeliDegisti(QLineEdit* kutu) {
  // A transfer allowance above the ceiling becomes the ceiling; other texts are left as typed
  // (a mistyped number is refused by the save).
  const Katsayi::SayiOkuma o = Katsayi::SayiOku(QStringLiteral("0") + kutu->text().trimmed());
  if (o.durum == Katsayi::SayiOkuma::Gecerli && o.deger > kTayinTavani)
    kutu->setText(QString::number(int(kTayinTavani)));
}

void frmMaasKatsayilari::EkraniTemizle() {
  spGelirVergisi_->temizle();
  spLojman_->temizle();
  vaEmekli_->temizle();
  spKefalet_->temizle();
  alanlar_.temizle();
}

// Clears the screen and fills it from the month's row and the three band tables. Each table is
// read in its own step, so a failure in one is collected and the others are still shown; the
// messages come together in one warning at the end. Clearing first means a failed step leaves its
// part empty, not showing earlier values.
void frmMaasKatsayilari::KatsayilariOku() {
  ui::BusyCursor kum;
  // Held to the end of the function, so the guard spans the clearing, the filling and the reset of
  // the changed flags.
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  EkraniTemizle();
  const mvx::db::Database& db = durum().BordroDb;
  QStringList hatalar;
  // Runs one step and turns an exception into a line for the final warning. DbError has its own
  // clause because its text for the user comes from userMessage(), not what().
  const auto adim = [&](auto&& is) {
    try {
      is();
    } catch (const mvx::db::DbError& e) {
      hatalar << e.userMessage();
    } catch (const std::exception& e) {
      hatalar << QString::fromUtf8(e.what());
    }
  };
  adim([&] {
    // A month without a row is no error: the boxes and the surety grid just stay empty.
    if (const auto kayit = Sabitler::SabitBilgileriOku(db, ay_)) {
      alanlar_.doldur(*kayit);
      spKefalet_->goster(kayit->Sb_Kefalet_Hesabi);
    }
  });
  adim([&] { spGelirVergisi_->goster(Sabitler::GelirVergisiDilimleriOku(db, ay_)); });
  adim([&] { spLojman_->goster(Sabitler::LojmanTazminatlariOku(db, ay_)); });
  adim([&] {
    // A month without retirement-allowance bands gets the default ones; without the write right
    // they are only shown (a save would store them).
    if (haklar_.yazma) Sabitler::EmekliTazOranKontrol(db, ay_);
    // Read after the check above, so that bands it has stored are in the result.
    std::vector<Sabitler::EmekliTazminatOrani> bantlar = Sabitler::EmekliTazminatOranlariOku(db, ay_);
    if (bantlar.empty()) bantlar = Sabitler::VarsayilanEmekliTazminatOranlari();
    vaEmekli_->goster(bantlar);
  });
  // The filling is over, so whatever it marked is cleared now; the notes are worked out afterwards
  // from the stored month.
  degisiklikleriSifirla();
  notlariGoster();
  if (!hatalar.isEmpty())
    ui::warning(QStringLiteral("Sabit bilgilerin bir kısmı okunamadı:\r\n") + hatalar.join(QStringLiteral("\r\n")),
                kBaslik, this);
}

// Collects the boxes, the surety value and the three band grids into one KatsayiKaydi and writes
// it with a single AyaYaz() call. Returns true only when that call came back without an exception.
// A missing write right, a refused number and a failed write each show their own message and
// return false, which the save button and the close question both rely on.
bool frmMaasKatsayilari::KatsayilariKaydet() {
  if (!haklar_.yazma) {
    ui::showMessage({ui::kWriteRefusalText, kBaslik, ui::Icon::Warning, ui::Buttons::Ok}, this);
    return false;
  }
  const mvx::db::Database& db = durum().BordroDb;
  try {
    ui::BusyCursor kum;
    Katsayi::KatsayiKaydi k;
    // Starts from the stored row because a KatiSayi box that is empty or unreadable keeps the
    // value already in the record. With a default record, an emptied stamp tax box would lose the
    // stored rate.
    if (auto saklanan = Sabitler::SabitBilgileriOku(db, ay_)) k.kayit = *saklanan;
    // A refused box leaves the record partly filled, but k is local and is dropped by the return,
    // so nothing has been written. The focus goes to the box that has to be corrected.
    if (const auto hatali = alanlar_.oku(k.kayit)) {
      ui::warning(ui::NumberEdit::kMisreadText, ui::NumberEdit::kTitle, this);
      (*hatali)->setFocus();
      return false;
    }
    k.kayit.Sb_Kefalet_Hesabi = spKefalet_->deger();
    k.sutunlar = alanlar_.sutunlar();
    k.vergiDilimleri = spGelirVergisi_->satirlar();
    k.lojmanTazminatlari = spLojman_->satirlar();
    k.emekliTazminatOranlari = vaEmekli_->satirlar();
    Katsayi::AyaYaz(db, ay_, k);
  } catch (const mvx::db::DbError& e) {
    ui::error(QStringLiteral("Maaş katsayıları kaydedilemedi.\r\n") + e.userMessage(), kBaslik, this);
    return false;
  } catch (const std::exception& e) {
    ui::error(QStringLiteral("Maaş katsayıları kaydedilemedi.\r\n") + QString::fromUtf8(e.what()), kBaslik, this);
    return false;
  }
  // Reached only after a successful write; the failure returns above leave the flags set, so the
  // edits still count as unsaved.
  degisiklikleriSifirla();
  notlariGoster();
  // The general parameters of the active month are made again, so the run sees the new values.
  Katsayi::DonemNesneleriniYenile(this);
  return true;
}

// Saves and confirms to the user. The save has just refreshed the label through notlariGoster(),
// so its text belongs to the values now stored; an empty text means there are no notes and gives a
// plain information message, otherwise the notes are added and the icon is a warning.
void frmMaasKatsayilari::KayitTiklandi() {
  if (!KatsayilariKaydet()) return;
  const QString notlar = lblNotlar_->text();
  ui::showMessage({QStringLiteral("%1 ayının maaş katsayıları kaydedildi.").arg(Module_Ortak::AyAdiGetir(ay_)) +
                       (notlar.isEmpty() ? QString() : QStringLiteral("\n\n") + notlar),
                   kBaslik, notlar.isEmpty() ? ui::Icon::Information : ui::Icon::Warning},
                  this);
}

// Works out the month's warnings from the stored row, not from the texts in the boxes, so unsaved
// edits do not influence the notes or colours. If there is no row or a read throws, u keeps its
// default state, and the rest of the method runs with that.
void frmMaasKatsayilari::notlariGoster() {
  Sabitler::AyUyarilari u;
  std::optional<Sabitler::SabitBilgileri> kayit;
  try {
    const Donem& d = durum().donem;
    kayit = Sabitler::SabitBilgileriOku(d.BordroDb, ay_);
    if (kayit) {
      // Whether the month has any income tax bands is looked up here and passed on, as the row
      // itself does not tell.
      const bool dilimVar = !Sabitler::GelirVergisiDilimleriOku(d.BordroDb, ay_).empty();
      u = Sabitler::AyUyarilariniBul({d.BordroDb, d.SabitDb, int(MGenel::NullToCurrency(d.GorevGrubu.trimmed()).wholePart()), d.ProgramYolu,
                                      d.KurumNo, d.yil()},
                                     *kayit, ay_, dilimVar);
    }
  } catch (const std::exception&) {
    // What cannot be read is reported by the load.
  }
  // The list is replaced on every call, so the button's visibility and what katsayilariOnayla()
  // later submits come from the same result.
  onaylanacaklar_ = u.onaylanacaklar;
  cmdKatsayiOnayla_->setVisible(!onaylanacaklar_.isEmpty() && haklar_.yazma);
  Katsayi::AyUyarilariniGoster(
      u,
      [this](const QString& sutun) -> QWidget* {
        // Finds the box through the bindings, ignoring letter case. A column this screen has no
        // box for gives nullptr, which AyUyarilariniGoster() skips.
        for (const Katsayi::AlanBaglantisi& b : alanlar_.liste())
          if (b.alan && b.alan->column.compare(sutun, Qt::CaseInsensitive) == 0) return b.kutu;
        return nullptr;
      },
      lblNotlar_);
}

// Puts the coefficients found by the last notlariGoster() to the user for confirmation. The row is
// read again at the click, so what is passed on is the stored month and not unsaved edits in the
// boxes. After a recorded confirmation the notes are worked out again.
void frmMaasKatsayilari::katsayilariOnayla() {
  if (onaylanacaklar_.isEmpty()) return;
  // The button is hidden without the write right; the check here holds even if the method is
  // reached another way.
  if (!haklar_.yazma) {
    ui::showMessage({ui::kWriteRefusalText, kBaslik, ui::Icon::Warning, ui::Buttons::Ok}, this);
    return;
  }
  const mvx::db::Database& db = durum().BordroDb;
  std::optional<Sabitler::SabitBilgileri> kayit;
  try {
    kayit = Sabitler::SabitBilgileriOku(db, ay_);
  } catch (const mvx::db::DbError& e) {
    ui::error(e.userMessage(), kBaslik, this);
    return;
  }
  if (!kayit) return;
  if (Katsayi::KatsayilariOnayla(this, db, *kayit, durum().donem.yil(), ay_, onaylanacaklar_)) notlariGoster();
}

bool frmMaasKatsayilari::eventFilter(QObject* nesne, QEvent* olay) {
  // The union aid box takes digits, the comma, Backspace and Enter only.
  if (nesne == sendika_ && olay->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(olay);
    const QString t = k->text();
    // Editing and navigation keys are recognised by key code, the rest by the one character they
    // produce, so digits pass from the main row and the keypad alike and "." is refused. Tab and
    // Escape have to pass, or the keyboard could neither leave the box nor close the screen from
    // it.
    const bool gecer = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                       k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Up ||
                       k->key() == Qt::Key_Down || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
                       k->key() == Qt::Key_Escape || k->key() == Qt::Key_Delete ||
                       (t.size() == 1 && (t[0].isDigit() || t[0] == QLatin1Char(',')));
    if (!gecer) {
      QApplication::beep();
      // Returning true swallows the key press, so the box never receives it.
      return true;
    }
  }
  return QDialog::eventFilter(nesne, olay);
}

// setWindowState() raises another WindowStateChange and so comes back here; by then the maximised
// bit is set, the condition fails and it stops after one round.
void frmMaasKatsayilari::changeEvent(QEvent* olay) {
  QDialog::changeEvent(olay);
  // The screen stays maximised: a restore puts it back (a minimise is left alone).
  if (olay->type() == QEvent::WindowStateChange && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
    setWindowState(windowState() | Qt::WindowMaximized);
}
