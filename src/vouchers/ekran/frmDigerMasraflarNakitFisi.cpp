/*
 * Builds a voucher screen whose widgets are the working copy: fis() reads them into a Fis, the
 * DigerMasraflar functions compute on it, and goster() writes it back. The totals live beside the
 * Fis in toplamlar_, so each path that shows a voucher sets them before goster() runs. Loading
 * starts from the state file or, without one, from defaults; with odenek_ set, the given amounts
 * take the place of a calculation. yukleniyor_ marks the time in which the program, not the user,
 * changes the boxes, so that their toggles start no new computation. Printing and closing both
 * save through durumuYaz().
 */
#include "vouchers/ekran/frmDigerMasraflarNakitFisi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "constants/SabitBilgileri.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/OdemeRakamlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NumberEdit.h"
#include "vouchers/NakitFisiDosyalari.h"
#include "vouchers/ekran/FisIzgarasi.h"

using namespace EkranOrtak;
namespace ui = mvx::ui;

namespace {

// One range serves both kinds of rate, those per hundred and the one per thousand, so a percentage
// above 100 is not stopped here.
ui::NumberEdit* oranKutusu(QWidget* sahip, const QString& ad) {
  auto* k = new ui::NumberEdit(sahip);
  k->setObjectName(ad);
  k->setThousands(false);
  k->setRange(0, 1000);
  ui::fitWidthToCharacters(k, 8);
  return k;
}

// Makes an AmountEdit but returns it as its base NumberEdit, so that Hesapla() can commit the
// rates and the invoice amounts in one loop.
ui::NumberEdit* tutarKutusu(QWidget* sahip, const QString& ad) {
  auto* k = new ui::AmountEdit(sahip);
  k->setObjectName(ad);
  ui::fitWidthToCharacters(k, 16);
  return k;
}

}  // namespace

frmDigerMasraflarNakitFisi::frmDigerMasraflarNakitFisi(const EkranHaklari& haklar, std::optional<OdenekTutarlari> odenek,
                                                       QWidget* parent)
    : QDialog(parent), haklar_(haklar), donem_(durum().donem), odenek_(odenek) {
  setObjectName(QStringLiteral("frmDigerMasraflarNakitFisi"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("DİĞER MASRAFLAR NAKİT FİŞİ")));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setWindowState(Qt::WindowMaximized);
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setFocusColourEnabled(true);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->centerOverMainWindow();

  // Filling the boxes fires their toggled signals; without this flag each would read the
  // half-filled screen back and recompute from it.
  yukleniyor_ = true;
  Komut::Calistir(QStringLiteral("frmDigerMasraflarNakitFisi:Form_Load"), [this] {
    DigerMasraflar::Fis f;
    // The month's stamp-duty rate as the gate hands it out (left empty when the month cannot give
    // it), unless the state says otherwise.
    if (const std::optional<Para> o = Hesaplama::AyinDamgaOrani(donem_)) f.damgaOrani = o->toRegionalText(2, false);
    // The rate and the date are put in before the file is read into the same Fis, so they are
    // starting values that stand wherever the reading leaves them alone.
    f.tarih = QDate::currentDate();
    // The first use (no file): the defaults fill what is empty, so nothing is overwritten and
    // nothing is asked.
    if (DigerMasraflar::DosyaVar(donem_.ProgramYolu, donem_.KurumNo))
      DigerMasraflar::Text_Oku(donem_.ProgramYolu, donem_.KurumNo, f);
    else
      DigerMasraflar::EksikVarsayilanlar(f, Sabitler::SabitBilgileriOku(donem_.BordroDb, donem_.Ay)
                                                .value_or(Sabitler::SabitBilgileri{})
                                                .Sb_KurumsalKod);
    // In the allowance mode the totals come from the opener's gross, stamp duty and net. The
    // rates, the invoices and the calculate button are switched off so that a calculation cannot
    // replace those amounts.
    if (odenek_) {
      toplamlar_ = DigerMasraflar::OdenekModu(f, odenek_->brut, odenek_->damga, odenek_->net);
      for (QWidget* w : std::initializer_list<QWidget*>{cmdHesapla_, fatura1_, fatura2_, damga_, gelir_, kdv_})
        w->setEnabled(false);
    } else {
      toplamlar_ = DigerMasraflar::ToplamlariHesapla(f);
    }
    // Must come after toplamlar_ is set in either branch, since the total boxes are filled from
    // that member and not from f.
    goster(f);
  }, Komut::HataDavranisi::DevamEdilebilir, this);
  // Cleared outside the command, so that the toggles work again also when Calistir has reported a
  // failed load.
  yukleniyor_ = false;
}

frmDigerMasraflarNakitFisi::~frmDigerMasraflarNakitFisi() = default;

// Creates the widgets, lays them out and connects the signals last, so no handler can run while a
// widget it uses is still null. Each widget gets a parent here or through its layout, and Qt
// deletes it with the dialog.
void frmDigerMasraflarNakitFisi::olustur() {
  QGroupBox* bilgiler = Cerceve(this, QStringLiteral("fraNakitFisiBilgileri"), QStringLiteral("Nakit Fişi Bilgileri"));

  QGroupBox* hesap = Cerceve(bilgiler, QStringLiteral("fraHesaplamaBilgileri"), QStringLiteral("Hesaplama Bilgileri"));
  auto* gh = new QGridLayout(hesap);
  TXT_TARIH = new ui::MaskedDateEdit(hesap);
  TXT_TARIH->setObjectName(QStringLiteral("TXT_TARIH"));
  TXT_TARIH->setLeaveTest(true);
  damga_ = oranKutusu(hesap, QStringLiteral("Txt_Damga_Vergisi_Orani"));
  gelir_ = oranKutusu(hesap, QStringLiteral("Txt_Gelir_Vergisi_Orani"));
  kdv_ = oranKutusu(hesap, QStringLiteral("Txt_KDV_Orani"));
  fatura1_ = tutarKutusu(hesap, QStringLiteral("txtFaturaTutarı"));
  fatura2_ = tutarKutusu(hesap, QStringLiteral("txtFaturaTutarı2"));
  EtiketliSatir(gh, 0, 0, QStringLiteral(" Tarih"), TXT_TARIH);
  EtiketliSatir(gh, 1, 0, QStringLiteral(" Damga Vergisi Oranı"), damga_);
  // The stamp-duty rate is per thousand while the two rates below are per hundred: 10 entered here
  // is 1 per cent, 10 entered there is 10 per cent.
  gh->addWidget(new QLabel(QStringLiteral("/ 1000"), hesap), 1, 2);
  EtiketliSatir(gh, 2, 0, QStringLiteral(" Gelir Vergisi Oranı"), gelir_);
  gh->addWidget(new QLabel(QStringLiteral("/ 100"), hesap), 2, 2);
  EtiketliSatir(gh, 3, 0, QStringLiteral(" K.D.V Oranı"), kdv_);
  gh->addWidget(new QLabel(QStringLiteral("/ 100"), hesap), 3, 2);
  EtiketliSatir(gh, 4, 0, QStringLiteral(" Fatura Tutarı (1)"), fatura1_);
  EtiketliSatir(gh, 5, 0, QStringLiteral(" Fatura Tutarı (2)"), fatura2_);

  QGroupBox* parametreler = Cerceve(bilgiler, QStringLiteral("fraParametreler"), QStringLiteral("Parametreler"));
  auto* gp = new QVBoxLayout(parametreler);
  chkTahakkukToplami = Kutu(parametreler, QStringLiteral("chkTahakkukToplami"), QStringLiteral("Tahakkuk Toplamı Yazdırılsın"));
  chkButceGideriToplami =
      Kutu(parametreler, QStringLiteral("chkButceGideriToplami"), QStringLiteral("Bütçe Gideri Toplamı Çıksın"));
  Chk_KurumsalKodTamCiksin =
      Kutu(parametreler, QStringLiteral("Chk_KurumsalKodTamCiksin"), QStringLiteral("Başlıkta Kurumsal Kod Tam"));
  Chk_SayistayVizesi = Kutu(parametreler, QStringLiteral("Chk_SayistayVizesi"), QStringLiteral("Sayıştay Vizesi Çıksın"));
  chkYansitma = Kutu(parametreler, QStringLiteral("chkYansitma"), QStringLiteral("Yansıtma Hesapları Yazdırılsın"));
  for (QCheckBox* k : {chkTahakkukToplami, chkButceGideriToplami, Chk_KurumsalKodTamCiksin, Chk_SayistayVizesi, chkYansitma})
    gp->addWidget(k, 0, Qt::AlignLeft);
  gp->addStretch();

  QGroupBox* ekler = Cerceve(bilgiler, QStringLiteral("fraAciklamaVeEkler"), QStringLiteral("Açıklama ve Ekler"));
  auto* ge = new QGridLayout(ekler);
  // The six boxes fill two rows and three columns, downwards first: i = 3 is box 4 and lands in
  // row 1, column 1. The object names count from 1, the array from 0.
  for (int i = 0; i < 6; ++i) {
    ekler_[size_t(i)] = Metin(ekler, QStringLiteral("Txt_Bagli_Belgeler_%1").arg(i + 1), 60);
    ge->addWidget(ekler_[size_t(i)], i % 2, i / 2);
  }
  QGroupBox* neden = Cerceve(bilgiler, QStringLiteral("fraDuzenlemeNedeni"), QStringLiteral("Düzenleme Nedeni"));
  auto* gn = new QVBoxLayout(neden);
  neden1_ = Metin(neden, QStringLiteral("Txt_Duzenleme_Nedeni_1"), 60);
  neden2_ = Metin(neden, QStringLiteral("Txt_Duzenleme_Nedeni_2"), 60);
  gn->addWidget(neden1_);
  gn->addWidget(neden2_);

  QGroupBox* ilgili = Cerceve(bilgiler, QStringLiteral("fraIlgilinin"), QStringLiteral("İlgilinin"));
  auto* gi = new QGridLayout(ilgili);
  alacakli_ = Metin(ilgili, QStringLiteral("Txt_Alacaklinin_Adi"), 50);
  vergiNo_ = Metin(ilgili, QStringLiteral("txtVergiNo"), 30);
  vergiDairesi_ = Metin(ilgili, QStringLiteral("txtVergiDairesi"), 30);
  bankaAdi_ = Metin(ilgili, QStringLiteral("txtBankaAdi"), 50);
  hesapNo_ = Metin(ilgili, QStringLiteral("txtHesapNo"), 34);
  subeSaymanlikNo_ = Metin(ilgili, QStringLiteral("txtBankaSubeSaymanlikNo"), 30);
  EtiketliSatir(gi, 0, 0, QStringLiteral(" Adı,Soyadı"), alacakli_);
  EtiketliSatir(gi, 1, 0, QStringLiteral(" T.C. / Vergi Kimlik No"), vergiNo_);
  EtiketliSatir(gi, 2, 0, QStringLiteral(" Bağlı Old.Ver.Dairesi"), vergiDairesi_);
  EtiketliSatir(gi, 0, 2, QStringLiteral(" Banka Adı"), bankaAdi_);
  EtiketliSatir(gi, 1, 2, QStringLiteral(" Banka Hesap No (IBAN)"), hesapNo_);
  EtiketliSatir(gi, 2, 2, QStringLiteral(" Banka Şube Saymanlık No"), subeSaymanlikNo_);
  // The minimum is measured in the box's own font, as 28 times the width of a zero, so it follows
  // a change of font.
  hesapNo_->setMinimumWidth(hesapNo_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 28);

  // The payee's frame takes the width of two columns, so that each of its boxes shows its value
  // whole (a name, an identity number, an IBAN).
  auto* gb = new QGridLayout(bilgiler);
  // The calculation frame spans rows 0 and 1, which leaves row 1 of columns 1 and 2 to the payee's
  // frame; the attachments run below across all three columns. Column 2 takes the spare width.
  gb->addWidget(hesap, 0, 0, 2, 1);
  gb->addWidget(parametreler, 0, 1);
  gb->addWidget(neden, 0, 2);
  gb->addWidget(ilgili, 1, 1, 1, 2);
  gb->addWidget(ekler, 2, 0, 1, 3);
  gb->setColumnStretch(2, 1);

  QGroupBox* sonuclar = Cerceve(this, QStringLiteral("fraHesaplamaSonuclari"), QStringLiteral("Hesaplama Sonuçları"));
  auto* gs = new QVBoxLayout(sonuclar);
  // The grid is made with the same row count that fis() and goster() use to copy rows out and in;
  // the three must stay equal.
  izgara_ = new FisIzgarasi::Izgara(DigerMasraflar::kSatirSayisi, sonuclar);
  gs->addWidget(izgara_, 1);
  auto* toplamlar = new QHBoxLayout;
  txtBorcToplam = toplamKutusu(sonuclar, QStringLiteral("txtBorcToplam"));
  txtAlacakToplam = toplamKutusu(sonuclar, QStringLiteral("txtAlacakToplam"));
  txtBorcToplamButce = toplamKutusu(sonuclar, QStringLiteral("txtBorcToplamButce"));
  txtAlacakToplamButce = toplamKutusu(sonuclar, QStringLiteral("txtAlacakToplamButce"));
  txtKesintiToplami = toplamKutusu(sonuclar, QStringLiteral("txtKesintiToplami"));
  toplamlar->addStretch();
  toplamlar->addWidget(new QLabel(QStringLiteral(" Toplamlar"), sonuclar));
  for (QLineEdit* k : {txtBorcToplam, txtAlacakToplam, txtBorcToplamButce, txtAlacakToplamButce, txtKesintiToplami})
    toplamlar->addWidget(k);
  gs->addLayout(toplamlar);

  QPushButton* varsayilan = Dugme(this, QStringLiteral("cmdVarsayilanlar"), QStringLiteral("Varsayılanları Yükle"));
  cmdHesapla_ = Dugme(this, QStringLiteral("cmdHesapla"), QStringLiteral("Nakit Fişi Hesapla"));
  auto* not_ = new QLabel(QStringLiteral("Fatura Tutarı ve Oranlar girildikten sonra Hesapla butonuna basınız."), this);
  chkSurekliForm = Kutu(this, QStringLiteral("chkSurekliForm"), QStringLiteral("Nokta Vuruşlu Yazıcı Kullanılacak"));
  QPushButton* yazdir = Dugme(this, QStringLiteral("CMD_YAZDIR"), QStringLiteral("&Yazdır (F7)"));
  QPushButton* cikis = Dugme(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  auto* alt = new QHBoxLayout;
  alt->addWidget(varsayilan);
  alt->addWidget(cmdHesapla_);
  alt->addWidget(not_);
  alt->addStretch();
  alt->addWidget(chkSurekliForm);
  alt->addWidget(yazdir);
  alt->addWidget(cikis);

  auto* ana = new QVBoxLayout(this);
  ana->addWidget(bilgiler);
  ana->addWidget(sonuclar, 1);
  ana->addLayout(alt);

  // These texts become part of the state that is written to the file. The grid's cells are
  // editable too and get their quote check in the cellChanged handler below.
  for (QLineEdit* k : ekler_) TirnakYasakla(k);
  for (QLineEdit* k : {neden1_, neden2_, alacakli_, vergiNo_, vergiDairesi_, bankaAdi_, hesapNo_, subeSaymanlikNo_})
    TirnakYasakla(k);

  connect(varsayilan, &QPushButton::clicked, this, [this] { Varsayilanlar(); });
  connect(cmdHesapla_, &QPushButton::clicked, this, [this] { Hesapla(); });
  connect(yazdir, &QPushButton::clicked, this, [this] { Yazdir(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  // Keeps the rule that chkTahakkukToplami can be ticked only while chkYansitma is. Qt calls slots
  // in the order of connection, so this one has cleared the dependent box before the recomputing
  // slot below runs for chkYansitma. The handler does not look at yukleniyor_, so the rule holds
  // during loading as well.
  connect(chkYansitma, &QCheckBox::toggled, this, [this](bool isaretli) {
    if (!isaretli) chkTahakkukToplami->setChecked(false);
    chkTahakkukToplami->setEnabled(isaretli);
  });
  for (QCheckBox* k : {chkTahakkukToplami, chkYansitma})
    connect(k, &QCheckBox::toggled, this, [this] {
      // goster() sets these boxes itself; without the test it would call toplamlariYenile(), which
      // calls goster() again.
      if (!yukleniyor_) toplamlariYenile();
    });
  connect(izgara_->izgara(), &mvx::grid::GridView::cellChanged, this, [this](int sutun, int satir) {
    mvx::grid::Sheet& s = izgara_->izgara()->sheet();
    const QString metin = s.text(satir, sutun);
    // A refused text loses its quote marks in the cell before the user is warned: Ek "A" becomes
    // Ek A.
    if (!NakitFisi::DosyayaYazilabilir(metin)) {
      s.setText(satir, sutun, QString(metin).remove(u'"'));
      ui::warning(NakitFisi::kTirnakYasak, QStringLiteral("Uyarı"), this);
    }
    // Comes after the correction, because fis() reads the grid again and must find the cleaned
    // text.
    toplamlariYenile();
  });
}

// Takes a fresh copy of the screen at each call, so changes to the result reach the user only
// through goster(). The totals are not part of it; they stay in toplamlar_.
DigerMasraflar::Fis frmDigerMasraflarNakitFisi::fis() const {
  DigerMasraflar::Fis f;
  f.alacakliAdi = alacakli_->text();
  f.vergiNo = vergiNo_->text();
  f.vergiDairesi = vergiDairesi_->text();
  f.neden1 = neden1_->text();
  f.neden2 = neden2_->text();
  for (int i = 0; i < 6; ++i) f.ekler[size_t(i)] = ekler_[size_t(i)]->text();
  // The rates travel as text, so an empty rate stays distinct from a rate of 0; goster() parses
  // them again.
  f.damgaOrani = damga_->text();
  f.gelirOrani = gelir_->text();
  f.kdvOrani = kdv_->text();
  f.bankaAdi = bankaAdi_->text();
  f.hesapNo = hesapNo_->text();
  f.subeSaymanlikNo = subeSaymanlikNo_->text();
  f.butceGideri = chkButceGideriToplami->isChecked();
  f.kurumsalKodTam = Chk_KurumsalKodTamCiksin->isChecked();
  f.sayistayVizesi = Chk_SayistayVizesi->isChecked();
  f.yansitma = chkYansitma->isChecked();
  f.tahakkukToplami = chkTahakkukToplami->isChecked();
  f.noktaVuruslu = chkSurekliForm->isChecked();
  izgara_->satirlariAl(f.satirlar.data(), DigerMasraflar::kSatirSayisi);
  // An invoice box without an amount counts as zero, and a date box without a date gives an
  // invalid QDate, which goster() then skips.
  f.fatura1 = fatura1_->amount().value_or(Para());
  f.fatura2 = fatura2_->amount().value_or(Para());
  f.tarih = TXT_TARIH->date().value_or(QDate());
  return f;
}

// Writes a voucher and the current toplamlar_ to the widgets. The two invoice amounts are not
// written back: their boxes keep what the user entered, whatever f holds.
void frmDigerMasraflarNakitFisi::goster(const DigerMasraflar::Fis& f) {
  // The earlier value is put back at the end instead of false: called from the constructor, the
  // flag must stay true until loading is over.
  const bool once = yukleniyor_;
  yukleniyor_ = true;
  alacakli_->setText(f.alacakliAdi);
  vergiNo_->setText(f.vergiNo);
  vergiDairesi_->setText(f.vergiDairesi);
  neden1_->setText(f.neden1);
  neden2_->setText(f.neden2);
  for (int i = 0; i < 6; ++i) ekler_[size_t(i)]->setText(f.ekler[size_t(i)]);
  // A rate that cannot be read as a regional number empties its box, so no value of the previous
  // voucher stays in it.
  auto oran = [](ui::NumberEdit* k, const QString& metin) {
    const auto p = Para::fromRegionalText(metin.trimmed());
    if (p)
      k->setAmount(*p);
    else
      k->clearValue();
  };
  oran(damga_, f.damgaOrani);
  oran(gelir_, f.gelirOrani);
  oran(kdv_, f.kdvOrani);
  bankaAdi_->setText(f.bankaAdi);
  hesapNo_->setText(f.hesapNo);
  subeSaymanlikNo_->setText(f.subeSaymanlikNo);
  chkButceGideriToplami->setChecked(f.butceGideri);
  Chk_KurumsalKodTamCiksin->setChecked(f.kurumsalKodTam);
  Chk_SayistayVizesi->setChecked(f.sayistayVizesi);
  chkYansitma->setChecked(f.yansitma);
  // Set explicitly because toggled fires only on a change: on a new screen chkYansitma is already
  // unticked, so a voucher without it would send no signal and leave this box enabled.
  chkTahakkukToplami->setEnabled(f.yansitma);
  // A voucher that holds the total without the reflection accounts is shown with the total
  // unticked, and the next fis() reads it that way.
  chkTahakkukToplami->setChecked(f.tahakkukToplami && f.yansitma);
  chkSurekliForm->setChecked(f.noktaVuruslu);
  // An invalid date leaves the box as it is, so a recomputation does not wipe a date still being
  // typed.
  if (f.tarih.isValid()) TXT_TARIH->setDate(f.tarih);
  izgara_->satirlariGoster(f.satirlar.data(), DigerMasraflar::kSatirSayisi);
  txtBorcToplam->setText(tutar(toplamlar_.borc));
  txtAlacakToplam->setText(tutar(toplamlar_.alacak));
  txtBorcToplamButce->setText(tutar(toplamlar_.borcButce));
  txtAlacakToplamButce->setText(tutar(toplamlar_.alacakButce));
  txtKesintiToplami->setText(tutar(toplamlar_.kesinti));
  yukleniyor_ = once;
}

// Used after an edit of a cell or a toggle: it totals the voucher as it stands on the screen,
// without the full calculation that Hesapla() starts.
void frmDigerMasraflarNakitFisi::toplamlariYenile() {
  DigerMasraflar::Fis f = fis();
  toplamlar_ = DigerMasraflar::ToplamlariHesapla(f);
  goster(f);
}

void frmDigerMasraflarNakitFisi::Varsayilanlar() {
  if (ui::showMessage({kVarsayilanSorusu, {}, ui::Icon::Warning, ui::Buttons::OkCancel}, this) != ui::Answer::Ok) return;
  Komut::Calistir(QStringLiteral("frmDigerMasraflarNakitFisi:cmdVarsayilanlar_Click"), [this] {
    // Starts from the screen's voucher, so the fields that the defaults do not touch keep what was
    // entered. At load EksikVarsayilanlar is used instead.
    DigerMasraflar::Fis f = fis();
    const auto s = Sabitler::SabitBilgileriOku(donem_.BordroDb, donem_.Ay);
    // A month without a constants record gives an empty institution code; the other defaults are
    // still loaded.
    DigerMasraflar::Varsayilanlar(f, s ? s->Sb_KurumsalKod : QString());
    toplamlar_ = DigerMasraflar::ToplamlariHesapla(f);
    goster(f);
  }, Komut::HataDavranisi::Uyari, this);
}

// The first box that refuses its content ends the command, and the grid and the totals stay as
// they were. The commits come before fis(), so the amounts read are the accepted ones.
void frmDigerMasraflarNakitFisi::Hesapla() {
  // A box that holds no number is refused before anything is computed.
  for (ui::NumberEdit* k : {damga_, gelir_, kdv_, fatura1_, fatura2_})
    if (!k->commit()) return;
  DigerMasraflar::Fis f = fis();
  toplamlar_ = DigerMasraflar::Hesapla(f);
  goster(f);
}

bool frmDigerMasraflarNakitFisi::durumuYaz() {
  // The allowance mode counts as saved, so closeEvent() closes without its question.
  if (odenek_) return true;
  return Komut::Calistir(QStringLiteral("frmDigerMasraflarNakitFisi:Text_Kayit"), [this] {
    DigerMasraflar::Text_Kayit(donem_.ProgramYolu, donem_.KurumNo, fis());
  }, Komut::HataDavranisi::Uyari, this);
}

void frmDigerMasraflarNakitFisi::Yazdir() {
  // Tested before anything is saved or printed; a wrong date leaves both the state file and the
  // totals untouched.
  if (!TXT_TARIH->passesLeaveTest()) {
    ui::warning(ui::MaskedDateEdit::kWrongDateText, ui::MaskedDateEdit::kWrongDateTitle, this);
    return;
  }
  // The result is not used: a failed save is reported by durumuYaz() and the print goes on, since
  // it is built from the screen and not from the file.
  durumuYaz();
  Komut::Calistir(QStringLiteral("frmDigerMasraflarNakitFisi:CMD_YAZDIR_Click"), [this] {
    DigerMasraflar::Fis f = fis();
    // Totalled again from the voucher just read, so the printed totals belong to the printed rows.
    toplamlar_ = DigerMasraflar::ToplamlariHesapla(f);
    OdemeEmri::ArNakitFisi2004 rapor(
        DigerMasraflar::Belgesi(donem_, f, toplamlar_, durum().ParaBirimiAdi, durum().KurusBirimiAdi));
    Onizle(onizleyici_, rapor, this);
  }, Komut::HataDavranisi::Uyari, this);
}

void frmDigerMasraflarNakitFisi::closeEvent(QCloseEvent* event) {
  // The question comes only when saving failed. Its default is No, which ignores the event and
  // keeps the window open with the entries still in it.
  if (!durumuYaz() &&
      !ui::askYesNo(QStringLiteral("Fişin bilgileri kaydedilemedi. Yine de çıkılsın mı?"), QStringLiteral("Uyarı"),
                    ui::Answer::No, this)) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}
