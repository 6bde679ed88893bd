/*
 * Runs the monthly overtime screen, with the persons held in satirlar_ and shown in the sheet
 * vspPersonel_, where sheet row r stands for element r - 1. A cell edit is tried on a copy of its
 * row and taken over only when storing it succeeds, while the buttons work on the whole list and
 * then redraw or patch the sheet. Writes to the sheet made by code are wrapped in yukleniyor_, so
 * that they are not mistaken for typing. The lists, the cash voucher and the spending order start
 * from the same rows or from what the month has stored. Settings are read when the screen opens
 * and written back when it closes.
 */
#include "payments/ekran/Frm_4CFazlaMesaiHesaplama.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "bank/ekran/BankaListeEkranlari.h"
#include "common/durum/Durum.h"
#include "common/ListeBilgileri.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "payments/EgitimOdenegi.h"
#include "payments/NakitFisiSatirlari.h"
#include "payments/OdemeOrtak.h"
#include "payments/ekran/OdemeCerceveleri.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/AyDegisimi.h"
#include "vouchers/YanOdemeFisleri.h"
#include "vouchers/ekran/Frm_Harcama_Talimati.h"

namespace ui = mvx::ui;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using namespace Odeme;

namespace {
// Front part of the routine name handed to Komut::Calistir; each caller adds its own method or
// event name.
const QString kFazlaMesaiRutini = QStringLiteral("Frm_4CFazlaMesaiHesaplama:");
const QString kFazlaMesaiSaatGecersiz = QStringLiteral("Lütfen fazla mesai saatini tam sayı olarak giriniz.");
}  // namespace

// olustur() has to come before the settings are read, because the edit boxes filled below are null
// pointers until it has created them. The persons are loaded last, once the constants and the
// stamp rate box are in place.
Frm_4CFazlaMesaiHesaplama::Frm_4CFazlaMesaiHesaplama(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar) {
  setObjectName(kAd);
  setWindowTitle(QStringLiteral("4/C FAZLA MESAİ HESAPLAMA"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setWindowState(Qt::WindowMaximized);
  Kabuk::AyaBagli(this);
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  davranis_->setEscapeHandler([this] { close(); });
  davranis_->centerOverMainWindow();

  const Donem& d = durum().donem;
  // The loaded settings are kept as a baseline: ayarlariKaydet compares the boxes with them on
  // closing and writes only if something differs.
  yuklenenAyarlar_ = AyarlariOku(d.ProgramYolu, AyarDosyasi::FazlaMesai);
  const OdemeAyarlari& a = yuklenenAyarlar_;
  txtSaatUcreti_->setText(a.satir1);
  txtSaatUcreti_->commit();
  txtSaatSiniri_->setText(a.satir2);
  txtSaatSiniri_->commit();
  // The setting is optional; when it is absent the box keeps the state it was created with.
  if (a.kisaVadeliYaslilikta) chkKisaVadeliYasliliktaCiksin_->setChecked(*a.kisaVadeliYaslilikta);
  txtBelgeTuru_->setText(a.belgeTuru);
  txtKanunNo_->setText(a.kanunNo);
  txtDosyaAdi_->setText(a.dosyaAdi);
  txtDosyaDizini_->setText(a.dosyaDizini);
  // The stamp rate starts from the rate the month's stored rows were paid at, else the month's own.
  std::optional<Para> kayitliDamga;
  // Both reads share one guarded call, so if the constants cannot be read the stored stamp rate is
  // not looked up either, and kayitliDamga goes on empty.
  Komut::Calistir(kFazlaMesaiRutini + QStringLiteral("Form_Load"), [&] {
    sabitler_ = FazlaMesaiSabitOku(d);
    kayitliDamga = FazlaMesaiDamgaOrani(d);
  }, Komut::HataDavranisi::Uyari, this);
  OdemeCerceveleri::DamgaKutusunuDoldur(txtDamgaVergiOrani_, d, kayitliDamga);
  PersonelYukle();
}

Frm_4CFazlaMesaiHesaplama::~Frm_4CFazlaMesaiHesaplama() = default;

// Builds the payroll from the sheet, not from satirlar_, so cells patched by code must be kept in
// step with the list. The approval texts are looked up under kAd, the same key the approval button
// passes to OnaySecimiAc.
std::unique_ptr<rpt::Report> Frm_4CFazlaMesaiHesaplama::bordroRaporu() const {
  const Donem& d = durum().donem;
  const mvx::liste::OnayMetinleri onaylar = mvx::liste::ListeBilgisi::onaylariYukle(d.SabitDb, d.BordroDb, kAd, d.Ay);
  // The rates the printed rows were paid by, read when the payroll is printed.
  return FazlaMesaiBordrosu::RaporYap(d, vspPersonel_, FazlaMesaiBordrosu::OranlariOku(d, vspPersonel_), onaylar,
                                      QDate::currentDate());
}

void Frm_4CFazlaMesaiHesaplama::cmdBordro_Click() {
  Komut::Calistir(kFazlaMesaiRutini + QStringLiteral("cmdBordro_Click"), [&] {
    // r owns the report and must outlive the viewer, so both stay inside the same guarded call.
    auto r = bordroRaporu();
    rpt::ReportViewer::exec(*r, this);
  }, Komut::HataDavranisi::Uyari, this);
}

void Frm_4CFazlaMesaiHesaplama::olustur() {
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  auto* kutular = new QGroupBox(this);
  kutular->setObjectName(QStringLiteral("fraAyarlar"));
  auto* g = new QGridLayout(kutular);
  txtSaatUcreti_ = new ui::NumberEdit(kutular);
  txtSaatUcreti_->setObjectName(QStringLiteral("txtSaatUcreti"));
  txtSaatSiniri_ = new ui::IntegerEdit(kutular);
  txtSaatSiniri_->setObjectName(QStringLiteral("txtSaatSiniri"));
  txtDamgaVergiOrani_ = new ui::NumberEdit(kutular);
  txtDamgaVergiOrani_->setObjectName(QStringLiteral("txtDamgaVergiOrani"));
  txtDamgaVergiOrani_->setDecimals(4);
  // The rate is per thousand, as the label says, so the upper bound of 1000 stands for the whole
  // amount.
  txtDamgaVergiOrani_->setRange(0, 1000);
  g->addWidget(new QLabel(QStringLiteral(" Fazla Mesai Saat Ücreti"), kutular), 0, 0);
  g->addWidget(txtSaatUcreti_, 0, 1);
  g->addWidget(new QLabel(QStringLiteral(" Aylık Saat Sınırı"), kutular), 1, 0);
  g->addWidget(txtSaatSiniri_, 1, 1);
  g->addWidget(new QLabel(QStringLiteral(" Damga Vergisi Or.(Binde)"), kutular), 2, 0);
  g->addWidget(txtDamgaVergiOrani_, 2, 1);
  ust->addWidget(kutular);
  ust->addStretch(1);
  ana->addLayout(ust);

  auto* izgaraSatiri = new QHBoxLayout;
  Command1_ = ui::namedButton(this, QStringLiteral("Command1"), QString());
  Command1_->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
  Command1_->setToolTip(QStringLiteral("Tümünü Seç / Hiçbirini Seçme"));
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  izgaraSatiri->addWidget(Command1_, 0, Qt::AlignTop);
  gridPersonel_ = new mvx::grid::GridView(this);
  gridPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  // The view works on the dialog's own sheet, which is why the other methods write to vspPersonel_
  // and never address the view for cell contents.
  gridPersonel_->setSheet(&vspPersonel_);
  gridPersonel_->setCheckToggle(fmSecim, mvx::grid::GridView::CheckToggle::ZeroToOneElseZero);
  izgaraSatiri->addWidget(gridPersonel_, 1);
  ana->addLayout(izgaraSatiri, 1);
  connect(gridPersonel_, &mvx::grid::GridView::cellChanged, this, [this](int c, int r) { hucreDegisti(c, r); });

  auto* dugmeler = new QHBoxLayout;
  // Makes a named button and appends it to the bottom row, so the order of the calls below is the
  // order on the screen.
  const auto dugme = [&](const char* ad, const QString& yazi) {
    QPushButton* b = ui::namedButton(this, QString::fromLatin1(ad), yazi);
    dugmeler->addWidget(b);
    return b;
  };
  connect(dugme("cmdHesapla", QStringLiteral("Hesapla")), &QPushButton::clicked, this, [this] { cmdHesapla_Click(); });
  connect(dugme("cmdHesapIptal", QStringLiteral("Hesapları İptal Et")), &QPushButton::clicked, this,
          [this] { cmdHesapIptal_Click(); });
  connect(dugme("cmdSaatUcretiTasi", QStringLiteral("Saat Ücretini Herkese Uygula")), &QPushButton::clicked, this,
          [this] { cmdSaatUcretiTasi_Click(); });
  QPushButton* listeler = dugme("CMD_LISTELER", QStringLiteral("Fazla Mesai Listeleri"));
  const auto onay = OnaySecimiAc(kAd, haklar_);
  connect(dugme("cmdOnay", QStringLiteral("Onay Seçimi")), &QPushButton::clicked, this, [this, onay] { onay(this); });
  dugmeler->addStretch(1);
  connect(dugme("Cmd_Cikis", QStringLiteral("Çı&kış (Esc)")), &QPushButton::clicked, this, [this] { close(); });
  ana->addLayout(dugmeler);

  // The panel's boxes are created elsewhere, but the form keeps pointers to them because the
  // constructor fills them and ayarlariKaydet reads them back.
  const OdemeCerceveleri::Listeler l = OdemeCerceveleri::ListelerKur(this, QStringLiteral("Fazla Mesai Listeleri"));
  FRA_LISTELER_ = l.panel;
  txtBelgeTuru_ = l.belgeTuru;
  txtKanunNo_ = l.kanunNo;
  txtDosyaDizini_ = l.dosyaDizini;
  txtDosyaAdi_ = l.dosyaAdi;
  connect(l.bordro, &QPushButton::clicked, this, [this] { cmdBordro_Click(); });
  connect(l.harcama, &QPushButton::clicked, this, [this] { CMD_HARCAMA_TALIMATI_Click(); });
  connect(l.banka, &QPushButton::clicked, this, [this] { cmdBankaListesi_Click(); });
  connect(l.nakit, &QPushButton::clicked, this, [this] { cmdNakit_Click(); });
  // l is captured by value because it is a local that is gone when the button is pressed. The
  // insured persons are taken from the sheet at that moment, not when the screen is built.
  connect(l.xml, &QPushButton::clicked, this, [this, l] {
    OdemeCerceveleri::SgkXmlHazirla(this, l, SgkSigortalilari(vspPersonel_, kFazlaMesaiSgkSutunlari));
  });
  connect(listeler, &QPushButton::clicked, this, [this, listeler] { ui::showPanel(FRA_LISTELER_, listeler); });

  // The voucher starts from the default rows; the user's stored rows are loaded only when the
  // panel is first opened, in cmdNakit_Click.
  VarsayilanFis(FisTuru::FazlaMesai, vspNakit_);
  const OdemeCerceveleri::Nakit n = OdemeCerceveleri::NakitKur(this, vspNakit_);
  fraNakit_ = n.panel;
  chkKisaVadeliYasliliktaCiksin_ = n.birlestir;
  // clicked is emitted for a user's press but not for setChecked, so restoring the setting in the
  // constructor does not fill the voucher.
  connect(n.birlestir, &QCheckBox::clicked, this, [this] { nakitFisiDoldur(); });
  connect(n.yazdir, &QPushButton::clicked, this, [this] { cmdNakitYazdir_Click(); });
}

// The plain number in the box, as the cancellation takes it; the calculating and storing calls
// take yazilanDamgaOrani() instead.
Para Frm_4CFazlaMesaiHesaplama::damgaOrani() const { return MGenel::NullToCurrency(txtDamgaVergiOrani_->text()); }

Hesaplama::YazilanOran Frm_4CFazlaMesaiHesaplama::yazilanDamgaOrani() const {
  return OdemeCerceveleri::DamgaKutusununOrani(txtDamgaVergiOrani_, durum().donem, kFazlaMesaiIsi);
}

// The list is emptied before the read, so a failed read leaves an empty grid and not the rows of
// an earlier load. The redraw stands outside the guarded call and therefore runs in both cases.
void Frm_4CFazlaMesaiHesaplama::PersonelYukle() {
  satirlar_.clear();
  Komut::Calistir(kFazlaMesaiRutini + QStringLiteral("PersonelYukle"), [this] {
    satirlar_ = FazlaMesaiPersonelYukle(durum().donem);
    for (FazlaMesaiSatiri& s : satirlar_) s.secili = false;  // no row is ticked when the screen opens
  }, Komut::HataDavranisi::Uyari, this);
  izgarayiGoster();
}

void Frm_4CFazlaMesaiHesaplama::izgarayiGoster() {
  yukleniyor_ = true;
  {
    // The inner block ends the batch before yukleniyor_ is cleared, so any change reported at the
    // end of the batch still finds the guard set.
    mvx::grid::Sheet::UpdateBatch toplu(vspPersonel_);
    FazlaMesaiIzgarasiniDoldur(satirlar_, vspPersonel_);
    // Everything is locked first and the five entry columns are opened afterwards; in the reverse
    // order the whole grid would stay locked.
    vspPersonel_.setLocked(CellRange::all(), true);
    vspPersonel_.setFormat(CellRange::column(fmSecim), CellFormat::check());
    const CellFormat sag = CellFormat::edit().aligned(Qt::AlignRight | Qt::AlignVCenter);
    vspPersonel_.setFormat(CellRange::columns(fmSaatUcreti, fmSaglikKisi), sag);
    for (int c : {fmSecim, fmSaatUcreti, fmSaat, fmYaslilikKisi, fmSaglikKisi})
      vspPersonel_.setLocked(CellRange::column(c), false);
  }
  yukleniyor_ = false;
}

// Takes one typed cell through reading, checking, storing and redrawing. Rows outside the list are
// dropped: with 3 persons, rows 1 to 3 are handled and row 4 is ignored.
void Frm_4CFazlaMesaiHesaplama::hucreDegisti(int c, int r) {
  if (yukleniyor_ || r < 1 || r > satirlar_.size()) return;
  FazlaMesaiSatiri& s = satirlar_[r - 1];
  if (c == fmSecim) {
    // A tick lives only in memory, so it needs neither the write right nor a storing call.
    s.secili = vspPersonel_.isTicked(r, fmSecim);
    return;
  }
  if (c != fmSaatUcreti && c != fmSaat && c != fmYaslilikKisi && c != fmSaglikKisi) return;
  const QString metin = vspPersonel_.text(r, c).trimmed();
  // The edit goes into a copy; s keeps the last accepted values, and each refusal below redraws
  // the row from it.
  FazlaMesaiSatiri yeni = s;
  bool gecerli = true;
  if (c == fmSaat) {
    // The text must pass as an amount before SaatOku reads it as hours; failing either step gives
    // the whole-number warning.
    const auto saat = OdemeCerceveleri::HucreTutari(metin) ? SaatOku(metin) : std::nullopt;
    gecerli = saat.has_value();
    // The limit is read from its box at this moment, so the hours kept may differ from those
    // typed; the redraw at the end shows the figure taken.
    if (gecerli) yeni.saat = SaatSiniriUygula(*saat, txtSaatSiniri_->text());
  } else {
    const auto tutar = OdemeCerceveleri::HucreTutari(metin);
    gecerli = tutar.has_value();
    if (gecerli) {
      // Just one of the two pension fields may hold the share, so the other is zeroed. Typing 120
      // in the pension column gives sskKisi 120 and yaslilikKisi 0 in 2014, and the reverse in
      // 2015.
      if (c == fmSaatUcreti) yeni.saatUcreti = *tutar;
      // The employee's pension share stands in the single SSK share before 2015.
      else if (c == fmYaslilikKisi && sabitler_.yil < 2015) yeni.sskKisi = *tutar, yeni.yaslilikKisi = Para();
      else if (c == fmYaslilikKisi) yeni.yaslilikKisi = *tutar, yeni.sskKisi = Para();
      else yeni.saglikKisi = *tutar;
    }
  }
  // From here on the row is rewritten by code. Each way out must clear the flag again, or later
  // edits would be ignored without a message.
  yukleniyor_ = true;
  if (!gecerli) {
    ui::warning(c == fmSaat ? kFazlaMesaiSaatGecersiz : kGecersizTutar, QStringLiteral("Uyarı"), this);
    FazlaMesaiSatiriniYaz(s, vspPersonel_, r);
    yukleniyor_ = false;
    return;
  }
  const Donem& d = durum().donem;
  // A share typed by hand is stored through FazlaMesaiPayiKaydet, whereas a new hourly wage or new
  // hours go through FazlaMesaiKisiHesapla.
  const bool pay = c == fmYaslilikKisi || c == fmSaglikKisi;
  // A non-empty message refuses the edit before anything is stored.
  if (const QString m = DilimYokMesaji(d, sabitler_); !m.isEmpty()) {
    ui::warning(m, QStringLiteral("Uyarı"), this);
    FazlaMesaiSatiriniYaz(s, vspPersonel_, r);
    yukleniyor_ = false;
    return;
  }
  // Leaving a cell stores at once, so without the write right the typed value is taken back.
  // cmdHesapla_Click differs: it still calculates, but does not store.
  if (!davranis_->writeRight()) {
    davranis_->requireWriteRight();
    FazlaMesaiSatiriniYaz(s, vspPersonel_, r);
    yukleniyor_ = false;
    return;
  }
  // The copy replaces the row only when the call succeeds, so after a failure the list and the
  // grid both return to the earlier values.
  if (Komut::Calistir(kFazlaMesaiRutini + QStringLiteral("vspPersonel_Change"), [&] {
        if (pay)
          FazlaMesaiPayiKaydet(d, yeni, sabitler_, yazilanDamgaOrani());
        else
          FazlaMesaiKisiHesapla(d, yeni, sabitler_, yazilanDamgaOrani());
      }, Komut::HataDavranisi::Uyari, this))
    s = yeni;
  FazlaMesaiSatiriniYaz(s, vspPersonel_, r);
  yukleniyor_ = false;
}

void Frm_4CFazlaMesaiHesaplama::hatalariGoster(const QList<KisiHatasi>& hatalar) {
  if (hatalar.isEmpty()) return;
  QStringList satirlar{QStringLiteral("Şu kişilerin bilgileri kaydedilemedi; kayıtları önceki haliyle duruyor:")};
  // The name and the message are put in by one arg call, so a percent sign with a digit inside a
  // name is not taken for the place of the message.
  for (const KisiHatasi& h : hatalar) satirlar << QStringLiteral("%1 %2: %3").arg(h.perNo).arg(h.adSoyad, h.mesaj);
  ui::warning(satirlar.join(u'\n'), QStringLiteral("Uyarı"), this);
}

// Recalculates the whole list and, with the write right, stores it. Persons who fail are collected
// in hatalar and shown together at the end.
void Frm_4CFazlaMesaiHesaplama::cmdHesapla_Click() {
  if (satirlar_.isEmpty()) return;
  const Donem& d = durum().donem;
  const bool kaydet = davranis_->writeRight();
  qint64 kayitli = 0;
  Komut::Calistir(kFazlaMesaiRutini + QStringLiteral("cmdHesapla_Click"), [&] { kayitli = FazlaMesaiKayitSayisi(d); },
                  Komut::HataDavranisi::Uyari, this);
  // The question comes only when stored rows would be replaced: 12 stored rows and the write right
  // ask about 12 persons, while no stored rows or no write right go straight on. The preset answer
  // is No.
  if (kaydet && kayitli > 0 &&
      !ui::askYesNo(QStringLiteral("Bu ayın kayıtlı %1 kişilik fazla mesai hesabı yeniden hesaplanarak değiştirilecek. "
                                   "Devam edilsin mi?")
                        .arg(kayitli),
                    QStringLiteral("UYARI"), ui::Answer::No, this))
    return;
  QList<KisiHatasi> hatalar;
  bool tamam = false;
  {
    // The busy cursor lives only in this block, so it is gone before the message boxes below open.
    ui::BusyCursor kum;
    tamam = Komut::Calistir(kFazlaMesaiRutini + QStringLiteral("cmdHesapla_Click"), [&] {
      hatalar = FazlaMesaileriHesapla(d, satirlar_, sabitler_, yazilanDamgaOrani(), kaydet);
    }, Komut::HataDavranisi::Uyari, this);
    // Redrawn even when the run failed, because some elements of satirlar_ may already have
    // changed.
    izgarayiGoster();
  }
  // The missing write right is raised after the run, when the calculated figures are already on
  // the screen.
  if (tamam && !kaydet) davranis_->requireWriteRight();
  hatalariGoster(hatalar);
}

void Frm_4CFazlaMesaiHesaplama::cmdHesapIptal_Click() {
  // An empty list returns before the write right is asked for.
  if (satirlar_.isEmpty() || !davranis_->requireWriteRight()) return;
  if (!ui::askYesNo(QStringLiteral("Bu ayın fazla mesai hesapları iptal edilecek; yalnız saat ücreti ve saatler "
                                   "kalacak. Devam edilsin mi?"),
                    QStringLiteral("UYARI"), ui::Answer::No, this))
    return;
  QList<KisiHatasi> hatalar;
  {
    ui::BusyCursor kum;
    Komut::Calistir(kFazlaMesaiRutini + QStringLiteral("cmdHesapIptal_Click"),
                    [&] { hatalar = FazlaMesaiIptal(durum().donem, satirlar_, damgaOrani()); },
                    Komut::HataDavranisi::Uyari, this);
    izgarayiGoster();
  }
  hatalariGoster(hatalar);
}

// Gives the hourly wage in the box to the ticked rows only. It changes the list and the sheet but
// stores and recalculates nothing, so the other amounts stay as they were until cmdHesapla_Click
// runs.
void Frm_4CFazlaMesaiHesaplama::cmdSaatUcretiTasi_Click() {
  const Para ucret = MGenel::NullToCurrency(txtSaatUcreti_->text());
  // The guard matters here: without it each setText could reach hucreDegisti and be stored person
  // by person.
  yukleniyor_ = true;
  for (int i = 0; i < satirlar_.size(); ++i) {
    if (!satirlar_[i].secili) continue;
    satirlar_[i].saatUcreti = ucret;
    vspPersonel_.setText(i + 1, fmSaatUcreti, TutarMetni(ucret));
  }
  yukleniyor_ = false;
}

void Frm_4CFazlaMesaiHesaplama::Command1_Click() {
  // The text is both the state of the switch and the value written into the tick cells. Anything
  // other than "1", an empty text included, counts as off and turns to "1".
  tumunuSec_ = tumunuSec_ == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
  const bool secili = tumunuSec_ == QLatin1String("1");
  Command1_->setIcon(style()->standardIcon(secili ? QStyle::SP_DialogYesButton : QStyle::SP_DialogNoButton));
  yukleniyor_ = true;
  for (int i = 0; i < satirlar_.size(); ++i) {
    satirlar_[i].secili = secili;
    vspPersonel_.setText(i + 1, fmSecim, tumunuSec_);
  }
  yukleniyor_ = false;
}

void Frm_4CFazlaMesaiHesaplama::cmdBankaListesi_Click() {
  BankaListeEkranlari::FazlaMesaiBankaListesiGoster(vspPersonel_, kAd, this);
}

// Fills the voucher from the ticked rows and the box on the panel, then marks it if debit and
// credit differ. It runs on each opening and each press of that box.
void Frm_4CFazlaMesaiHesaplama::nakitFisiDoldur() {
  // The rates the ticked persons' stored rows were paid by.
  std::optional<MatrahOranlari> matrah;
  QString aciklama;
  QList<int> kisiler;
  // A ticked person with a gross of zero is left out of the rate lookup, though the totals below
  // are still given the full list.
  for (const FazlaMesaiSatiri& s : satirlar_)
    if (s.secili && !s.brut.isZero()) kisiler << s.perNo;
  Komut::Calistir(kFazlaMesaiRutini + QStringLiteral("NakitFisiDoldur"),
                  [&] { matrah = MatrahOranlariniOku(durum().donem, kisiler, &aciklama); }, Komut::HataDavranisi::Uyari,
                  this);
  if (!aciklama.isEmpty()) ui::warning(aciklama, QStringLiteral("Uyarı"), this);
  NakitFisiDoldur(FisTuru::FazlaMesai, vspNakit_, FazlaMesaiFisToplamlari(satirlar_),
                  chkKisaVadeliYasliliktaCiksin_->isChecked(), matrah);
  // An invalid QColor stands for the default text colour, so the red of an earlier imbalance goes
  // away once the totals agree.
  const QColor renk = FisDengeli(vspNakit_) ? QColor() : QColor(Qt::red);
  vspNakit_.setForeColor(CellRange::block(fToplam, fBorc, fToplam, fAlacak), renk);
}

void Frm_4CFazlaMesaiHesaplama::cmdNakit_Click() {
  // The stored rows are loaded once per screen; loading them at each opening would overwrite lines
  // edited since. The amounts are filled again each time, because ticks and figures may have
  // changed.
  if (!nakitAcildi_) FisiYukle(durum().donem.ProgramYolu, FisTuru::FazlaMesai, vspNakit_);
  nakitAcildi_ = true;
  nakitFisiDoldur();
  ui::showPanel(fraNakit_, this);
}

void Frm_4CFazlaMesaiHesaplama::cmdNakitYazdir_Click() {
  const Donem& d = durum().donem;
  // Saved before the balance question, so edited lines are kept even if the user then declines to
  // print. A failed save only warns, and printing goes on.
  if (!FisiKaydet(d.ProgramYolu, FisTuru::FazlaMesai, vspNakit_))
    ui::warning(QStringLiteral("Nakit fişinin satırları kaydedilemedi: %1").arg(FisDosyasi(d.ProgramYolu, FisTuru::FazlaMesai)),
                QStringLiteral("Uyarı"), this);
  if (!FisDengeli(vspNakit_) && !ui::askYesNo(kDengesizFis, QStringLiteral("UYARI"), ui::Answer::No, this)) return;
  Komut::Calistir(kFazlaMesaiRutini + QStringLiteral("cmdNakitYazdir_Click"), [&] {
    auto r = YanOdeme::Rapor(d, vspNakit_, YanOdeme::Tur::FazlaMesai, QDate::currentDate());
    rpt::ReportViewer::exec(*r, this);
  }, Komut::HataDavranisi::Uyari, this);
}

void Frm_4CFazlaMesaiHesaplama::CMD_HARCAMA_TALIMATI_Click() {
  Harcama::OnAyar o;
  o.grup = 4;
  o.tur = Harcama::Tur::FMesai;
  // The order starts from the rate the month's rows were stored with, not from the box, which may
  // have been changed since the calculation.
  Komut::Calistir(kFazlaMesaiRutini + QStringLiteral("CMD_HARCAMA_TALIMATI_Click"),
                  [&] { o.damgaOrani = FazlaMesaiDamgaOrani(durum().donem); }, Komut::HataDavranisi::Uyari, this);
  // Ac may return null, and then nothing opens. With WA_DeleteOnClose the dialog is deleted by the
  // time exec returns, so f must not be used after it.
  if (Frm_Harcama_Talimati* f = Frm_Harcama_Talimati::Ac(haklar_, o, this)) {
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->exec();
  }
}

void Frm_4CFazlaMesaiHesaplama::ayarlariKaydet() {
  const Donem& d = durum().donem;
  // A voucher that was never opened still holds the default rows, and writing those would replace
  // the user's stored ones.
  if (nakitAcildi_) FisiKaydet(d.ProgramYolu, FisTuru::FazlaMesai, vspNakit_);
  // Starting from the loaded copy carries over settings that have no box on this screen.
  OdemeAyarlari a = yuklenenAyarlar_;
  a.satir1 = txtSaatUcreti_->text();
  a.satir2 = txtSaatSiniri_->text();
  a.damgaOrani = txtDamgaVergiOrani_->text();
  a.kisaVadeliYaslilikta = chkKisaVadeliYasliliktaCiksin_->isChecked();
  a.belgeTuru = txtBelgeTuru_->text().trimmed();
  a.kanunNo = txtKanunNo_->text().trimmed();
  a.dosyaAdi = txtDosyaAdi_->text().trimmed();
  a.dosyaDizini = txtDosyaDizini_->text().trimmed();
  const OdemeAyarlari& y = yuklenenAyarlar_;
  // A new setting must be added here as well as above, or a change to it alone would not be
  // written.
  if (a.satir1 == y.satir1 && a.satir2 == y.satir2 && a.damgaOrani == y.damgaOrani &&
      a.kisaVadeliYaslilikta == y.kisaVadeliYaslilikta && a.belgeTuru == y.belgeTuru && a.kanunNo == y.kanunNo &&
      a.dosyaAdi == y.dosyaAdi && a.dosyaDizini == y.dosyaDizini)
    return;
  QString hata;
  // The baseline moves on only after a successful write, so after a failure the next call still
  // sees the difference and tries again.
  if (AyarlariKaydet(d.ProgramYolu, AyarDosyasi::FazlaMesai, a, &hata))
    yuklenenAyarlar_ = a;
  else
    ui::warning(hata, QStringLiteral("Uyarı"), this);
}

// The Escape handler and the exit button both call close(), so they save through here too. A
// failed save warns but does not keep the window open.
void Frm_4CFazlaMesaiHesaplama::closeEvent(QCloseEvent* olay) {
  ayarlariKaydet();
  QDialog::closeEvent(olay);
}
