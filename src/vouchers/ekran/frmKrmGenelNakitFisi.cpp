/*
 * Runs one cash voucher definition over the ticked institutions and shows the resulting report.
 * The model motor_ holds the definition and the sheets; the grids work on those sheets directly,
 * while ekraniYenile copies the header into the boxes and secenekleriOku reads the options back.
 * Entering the code box saves the definition on screen and leaving it with another code loads that
 * one through kodBirakildi. Picking, copying, loading a standard definition and printing save
 * first as well. Printing runs inside the progress frame, which is also asked before a second run
 * or a close.
 */
#include "vouchers/ekran/frmKrmGenelNakitFisi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "engine/KesintiOrtak.h"
#include "common/ekran/AyaBagli.h"
#include "common/ListeBilgileri.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "common/ekran/ListeFormu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/EkranKaydi.h"
#include "vouchers/NakitFisiTanimi.h"
#include "vouchers/ekran/frmGenelNakitFisiSecim.h"
#include "vouchers/ekran/TanimKomutlari.h"
#include "vouchers/ekran/frmGenelNakitFisiYukle.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::GridView;
using namespace NakitFisi;

namespace {

// Makes a right-aligned box that takes digits only, at most hane of them: 3 gives the pattern
// [0-9]{0,3}, so up to 999. The pattern also accepts an empty box, so whoever reads the number has
// to expect that.
QLineEdit* sayiKutusu(QWidget* sahip, const QString& ad, int hane) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  k->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(hane)), k));
  mvx::ui::fitWidthToCharacters(k, hane);
  return k;
}

}  // namespace

// The controls are built before the model is loaded, since kur ties the grids to the model's
// sheets; the institution frame and the boxes are refreshed after the load. Each read is guarded
// on its own, so a failure is reported and the window still opens.
frmKrmGenelNakitFisi::frmKrmGenelNakitFisi(int bytSSK, const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), motor_(bytSSK), haklar_(haklar) {
  setObjectName(KrmGenelNakitFisi::kListeAdi);
  Kabuk::AyaBagli(this);  // the working month's vouchers: a month change opens it anew
  setWindowTitle(genelmodule::FormCaption(motor_.Baslik()));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  durum().TopluKurumModu = true;  // a run over institutions; the menu dispatcher clears it
  kur();
  Komut::Calistir(QStringLiteral("frmKrmGenelNakitFisi:Form_Load"), [this] { motor_.Yukle(durum().donem); },
                  Komut::HataDavranisi::Uyari, this);
  kurum_->yenile();
  // Three copies stand in the box when the stored number cannot be read.
  int nusha = 3;
  Komut::Calistir(QStringLiteral("frmKrmGenelNakitFisi:NushaSayisiOku"),
                  [&] { nusha = KrmGenelNakitFisi::NushaSayisiOku(durum().SabitDb); }, Komut::HataDavranisi::Uyari, this);
  txtNushaSayisi_->setText(QString::number(nusha));
  ekraniYenile();
}

frmKrmGenelNakitFisi::~frmKrmGenelNakitFisi() = default;

void frmKrmGenelNakitFisi::kur() {
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QGridLayout;
  ana->addLayout(ust, 1);

  // Institutions.
  mvx::liste::KurumSecimAyarlari kurumAyarlari;
  kurumAyarlari.isaretliAdi = QStringLiteral("cmd_Isaretli");
  kurumAyarlari.isaretliYazisi = QStringLiteral("T&ümü İşaretli");
  kurumAyarlari.isaretsizAdi = QStringLiteral("cmd_Isaretsiz");
  kurumAyarlari.isaretsizYazisi = QStringLiteral("&Tümü İşaretsiz");
  kurumAyarlari.sadeceRakam = true;
  kurumAyarlari.gorunurSatir = 12;
  // The frame is given the model's own selection, so the institutions ticked here are the ones the
  // run works with.
  kurum_ = new mvx::liste::KurumSecimCercevesi(motor_.secim(), kurumAyarlari, this);
  motor_.secim().setSiralanabilirSonSutun(KrmGenelNakitFisi::kSec);
  ust->addWidget(kurum_, 0, 0, 3, 1);

  // The definition.
  QGroupBox* nakit = NakitFisiEkrani::Cerceve(this, QStringLiteral("fraNakitFisi"), QStringLiteral("Nakit Fişi"));
  auto* n = new QHBoxLayout(nakit);
  n->addWidget(new QLabel(QStringLiteral(" Kod"), nakit));
  txtNakitKodu_ = sayiKutusu(nakit, QStringLiteral("txtNakitKodu"), 9);
  n->addWidget(txtNakitKodu_);
  n->addWidget(new QLabel(QStringLiteral(" Açıklama"), nakit));
  txtNakitAciklama_ = new QLineEdit(nakit);
  txtNakitAciklama_->setObjectName(QStringLiteral("txtNakitAciklama"));
  txtNakitAciklama_->setMaxLength(50);
  n->addWidget(txtNakitAciklama_, 1);
  cmdNakitSec_ = mvx::ui::namedButton(nakit, QStringLiteral("cmdNakitSec"), QStringLiteral("&Seç (F10)"));
  cmdKopyala_ = mvx::ui::namedButton(nakit, QStringLiteral("cmdKopyala"), QStringLiteral("&K&opyala (F8)"));
  n->addWidget(cmdNakitSec_);
  n->addWidget(cmdKopyala_);
  ust->addWidget(nakit, 0, 1, 1, 2);

  // Runs.
  QGroupBox* hesap = NakitFisiEkrani::Cerceve(this, QStringLiteral("fraHesapSecimi"), QStringLiteral("Hesap Seçimi"));
  auto* h = new QVBoxLayout(hesap);
  vspHesaplar_ = new GridView(hesap);
  vspHesaplar_->setObjectName(QStringLiteral("vspHesaplar"));
  // The grid shows the model's sheet itself, so the ticked runs need no reading step such as
  // secenekleriOku has for the options.
  vspHesaplar_->setSheet(&motor_.hesaplar());
  vspHesaplar_->setVisibleRowsHint(10);
  h->addWidget(vspHesaplar_);
  ust->addWidget(hesap, 1, 1);

  // Options.
  QGroupBox* param = NakitFisiEkrani::Cerceve(this, QStringLiteral("fraParametreler"), QStringLiteral("Parametreler"));
  auto* p = new QVBoxLayout(param);
  // Each entry gives the address of a member pointer, which the helper fills with the new box,
  // then the object name and the label. Go by the label for chkBaslikTekSatir_: it stands for
  // adding the allowance to the income tax, not for a heading on one line.
  NakitFisiEkrani::SecenekKutulariKur(param, p, {
      {&chkButceGideriToplami_, {"chkButceGideriToplami", "Bütçe Gideri Toplamları Çıksın"}},
      {&chkKurumsalKodBasliktatamCiksin_, {"chkKurumsalKodBasliktatamCiksin", "Kurumsal Kod Başlıkta Tam Çıksın"}},
      {&chkNormalPersonel_, {"chkNormalPersonel", "Normal Personeller Çıksın"}},
      {&chkButceDisiAvans_, {"chkButceDisiAvans", "Bütçe dışı avans  var."}},
      {&chkAraToplamlarCiksin_, {"chkAraToplamlarCiksin", "Ara toplamları yazdır."}},
      {&chkEmekliTazminati160HesaptaCiksin_,
       {"chkEmekliTazminati160HesaptaCiksin", "Emekli tazminatını tazminat hesabında yazdır."}},
      {&chkEczanelerAyriAyri_, {"chkEczanelerAyriAyri", "Eczaneleri ayrı ayrı yazdır."}},
      {&chkSendikaAyriAyri_, {"chkSendikaAyriAyri", "Sendikaları ayrı ayrı yazdır"}},
      {&chkYansitma_, {"chkYansitma", "Yansıtma hesaplarını yazdır."}},
      {&chkYansitmaOncesiToplam_, {"chkYansitmaOncesiToplam", "Yansıtma öncesi toplamı yazdır."}},
      {&chkBaslikTekSatir_, {"chkBaslikTekSatir", "AGİ GELİR VERGİSİNE İLAVE EDİLSİN"}},
      {&chkSayistayVizesi_, {"chkSayistayVizesi", "Sayıştay Vizesi kısmını yazdır."}},
      {&chkTutarSagda_, {"chkTutarSagda", "Tutar kısmını sağ tarafta yazdır."}}});
  p->addStretch(1);
  ust->addWidget(param, 1, 2, 2, 1);

  // Reasons and attachments.
  QGroupBox* neden = NakitFisiEkrani::Cerceve(this, QStringLiteral("fraDuzenlemeNedeni"), QStringLiteral("Düzenleme Nedeni / Ekler"));
  auto* ne = new QVBoxLayout(neden);
  vspIlgiliNeden_ = new GridView(neden);
  vspIlgiliNeden_->setObjectName(QStringLiteral("vspIlgiliNeden"));
  vspIlgiliNeden_->setSheet(&motor_.ilgiliNeden());
  motor_.ilgiliNeden().setColWidth(1, 40);
  NakitFisiEkrani::TumSatirlar(vspIlgiliNeden_, 8);
  ne->addWidget(vspIlgiliNeden_);
  ust->addWidget(neden, 2, 1);

  // Run settings.
  QGroupBox* calistirma = NakitFisiEkrani::Cerceve(this, QStringLiteral("fraIcmal"), QString());
  auto* c = new QHBoxLayout(calistirma);
  Chk_Icmal_ = new QCheckBox(QStringLiteral("Tüm Kurumlar Tek Nakit Fişinde Toplansın"), calistirma);
  Chk_Icmal_->setObjectName(QStringLiteral("Chk_Icmal"));
  c->addWidget(Chk_Icmal_);
  c->addSpacing(24);
  c->addWidget(new QLabel(QStringLiteral(" Nüsha Sayısı"), calistirma));
  txtNushaSayisi_ = sayiKutusu(calistirma, QStringLiteral("txtNushaSayisi"), 3);
  c->addWidget(txtNushaSayisi_);
  c->addSpacing(24);
  c->addWidget(new QLabel(QStringLiteral(" İşlem Tarihi"), calistirma));
  mskIslemTarihi_ = new mvx::ui::MaskedDateEdit(calistirma);
  mskIslemTarihi_->setObjectName(QStringLiteral("mskIslemTarihi"));
  c->addWidget(mskIslemTarihi_);
  c->addStretch(1);
  ust->addWidget(calistirma, 3, 0, 1, 3);
  ust->setColumnStretch(0, 1);
  ust->setColumnStretch(1, 1);

  fraIslemEkrani_ = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  fraIslemEkrani_->setObjectName(QStringLiteral("fraIslemEkranı"));
  fraIslemEkrani_->hide();
  ana->addWidget(fraIslemEkrani_);

  auto* dugmeler = new QHBoxLayout;
  cmdStandartTanimYukle_ = mvx::ui::namedButton(this, QStringLiteral("cmdStandartTanimYukle"), QStringLiteral("S&tandart Tanım Yükle (F2)"));
  cmdSil_ = mvx::ui::namedButton(this, QStringLiteral("cmdSil"), QStringLiteral("&Nakit Fişini İptal Et (F3)"));
  cmdDetay_ = mvx::ui::namedButton(this, QStringLiteral("cmdDetay"), QStringLiteral("&Kalem Bilgileri (F5)"));
  cmdTetkikEden_ = mvx::ui::namedButton(this, QStringLiteral("cmdTetkikEden"), QStringLiteral("T&etkik Eden ve Ödemeye Esas  Belge"));
  CmdNakitBilgileri_ = mvx::ui::namedButton(this, QStringLiteral("CmdNakitBilgileri"), QStringLiteral("Nakit &Bilgileri (F6)"));
  Yazdir_ = mvx::ui::namedButton(this, QStringLiteral("Yazdir"), QStringLiteral("Ya&zdır (F7)"));
  cmd_Cikis_ = mvx::ui::namedButton(this, QStringLiteral("cmd_Cikis"), QStringLiteral("&Çıkış (Esc)"));
  for (QPushButton* d : {cmdStandartTanimYukle_, cmdSil_, cmdDetay_, cmdTetkikEden_, CmdNakitBilgileri_}) dugmeler->addWidget(d);
  dugmeler->addStretch(1);
  dugmeler->addWidget(Yazdir_);
  dugmeler->addWidget(cmd_Cikis_);
  ana->addLayout(dugmeler);

  // The lines' panel.
  fraDetay_ = new QFrame(this);
  fraDetay_->setObjectName(QStringLiteral("fraDetay"));
  auto* d = new QVBoxLayout(fraDetay_);
  auto* ds = new QHBoxLayout;
  vspDetay_ = new GridView(fraDetay_);
  vspDetay_->setObjectName(QStringLiteral("vspDetay"));
  vspDetay_->setSheet(&motor_.detay());
  motor_.detay().setColWidth(KrmGenelNakitFisi::dAdi, 40);
  vspDetay_->setVisibleRowsHint(16);
  ds->addWidget(vspDetay_, 1);
  UpDown1_ = new mvx::ui::UpDownArrows(fraDetay_);
  UpDown1_->setObjectName(QStringLiteral("UpDown1"));
  ds->addWidget(UpDown1_, 0, Qt::AlignVCenter);
  d->addLayout(ds, 1);
  auto* detayKapat = mvx::ui::namedButton(fraDetay_, QStringLiteral("cmdDetayKapat"), QStringLiteral("Kapat"));
  d->addWidget(detayKapat, 0, Qt::AlignRight);
  // The panel is hidden, not destroyed, so the same grid comes back when the panel is opened
  // again.
  connect(detayKapat, &QPushButton::clicked, fraDetay_, &QWidget::hide);
  mvx::ui::makePanel(fraDetay_, QStringLiteral("Detay Bilgileri"));
  fraDetay_->hide();

  // The examining officers' panel.
  fraTetkikEden_ = new QFrame(this);
  fraTetkikEden_->setObjectName(QStringLiteral("fraTetkikEden"));
  auto* t = new QVBoxLayout(fraTetkikEden_);
  vspTetkikEden_ = new GridView(fraTetkikEden_);
  vspTetkikEden_->setObjectName(QStringLiteral("vspTetkikEden"));
  vspTetkikEden_->setSheet(&motor_.tetkikEden());
  motor_.tetkikEden().setColWidth(1, 30);
  NakitFisiEkrani::TumSatirlar(vspTetkikEden_, 9);
  t->addWidget(vspTetkikEden_);
  auto* tetkikKapat = mvx::ui::namedButton(fraTetkikEden_, QStringLiteral("cmdTetkikEdenKapat"), QStringLiteral("Kapat"));
  t->addWidget(tetkikKapat, 0, Qt::AlignRight);
  connect(tetkikKapat, &QPushButton::clicked, fraTetkikEden_, &QWidget::hide);
  mvx::ui::makePanel(fraTetkikEden_, QStringLiteral("Tetkik Eden /Ödemeye Esas Belgenin"));
  fraTetkikEden_->hide();

  davranis_ = new mvx::ui::FormBehavior(this);
  // The keys come from the button captions, so this has to follow the creation of the buttons. It
  // also has to precede the F6 line below, which takes one of those keys away again.
  davranis_->bindCaptionKeys();
  davranis_->setFocusColourEnabled(true);
  davranis_->setWriteRight(haklar_.yazma);
  // Typing after entering the box replaces the old number instead of adding digits to it.
  davranis_->setSelectAllOnEntry(txtNakitKodu_, true);
  // "Nakit Bilgileri" has no key on this screen.
  davranis_->bindKey(QKeyCombination(Qt::Key_F6), nullptr);

  // Connections.
  connect(Yazdir_, &QPushButton::clicked, this, &frmKrmGenelNakitFisi::Yazdir_Click);
  connect(cmd_Cikis_, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdNakitSec_, &QPushButton::clicked, this, [this] { cmdNakitSec_Click(); });
  connect(cmdKopyala_, &QPushButton::clicked, this, [this] { cmdKopyala_Click(); });
  connect(cmdStandartTanimYukle_, &QPushButton::clicked, this, [this] { cmdStandartTanimYukle_Click(); });
  connect(cmdSil_, &QPushButton::clicked, this, [this] { cmdSil_Click(); });
  connect(cmdDetay_, &QPushButton::clicked, this, [this] {
    fraDetay_->show();
    // mapToGlobal gives screen coordinates, which suit a window of its own and not a child widget,
    // so this relies on makePanel having turned the frame into one.
    fraDetay_->move(mapToGlobal(QPoint(0, 0)));
    fraDetay_->raise();
  });
  connect(cmdTetkikEden_, &QPushButton::clicked, this, [this] { mvx::ui::showPanel(fraTetkikEden_, cmdTetkikEden_); });
  NakitFisiEkrani::NakitBilgileriBagla(CmdNakitBilgileri_, this, &ekranAcici_, haklar_);
  // Entering and leaving the code box saves and loads definitions; both are handled in
  // eventFilter.
  txtNakitKodu_->installEventFilter(this);
  // textEdited fires for the user's typing but not for setText, so ekraniYenile can fill the box
  // without writing back to the model.
  connect(txtNakitAciklama_, &QLineEdit::textEdited, this, [this](const QString& t) { motor_.baslik.txtAd = t; });
  // Here the signal also fires when the date is set by code, so after ekraniYenile the model holds
  // the date as the box's masked text.
  connect(mskIslemTarihi_, &QLineEdit::textChanged, this, [this] { motor_.islemTarihi = mskIslemTarihi_->maskedText(); });
  // Connects the boxes that exist at this moment, so it must come after the last one is created; a
  // box made later would not reach the model.
  for (QCheckBox* kutu : findChildren<QCheckBox*>())
    connect(kutu, &QCheckBox::toggled, this, [this, kutu](bool isaretli) {
      // While ekraniYenile sets the boxes one by one, the first change would otherwise read the
      // remaining, still outdated boxes into the definition just loaded. Chk_Icmal_ is a setting
      // of the run, not of the definition, and is read when printing.
      if (yukleniyor_ || kutu == Chk_Icmal_) return;
      // These two options go through procedures of the model, and secenekleriOku leaves them out,
      // so this is where a click on them takes effect.
      if (kutu == chkSendikaAyriAyri_) motor_.SendikaAyriAyriAyarla(isaretli);
      if (kutu == chkEczanelerAyriAyri_) motor_.EczaneAyriAyriAyarla(isaretli);
      // The boxes are read before the screen is refreshed; the other way round the refresh would
      // put the old value back and the click would be lost.
      secenekleriOku();
      ekraniYenile();
    });
  // A step of 1 moves row 5 by -1 to row 4, and a step of -1 moves it to row 6. The active cell
  // follows the moved line, so repeated clicks carry the same line further; if the model refuses
  // the move, the cell stays where it is.
  connect(UpDown1_, &mvx::ui::UpDownArrows::stepped, this, [this](int adim) {
    const int satir = vspDetay_->activeRow(), sutun = std::max(1, vspDetay_->activeCol());
    if (motor_.SatirTasi(satir, -adim)) vspDetay_->setActiveCell(satir - adim, sutun);
  });
}

// Copies the model into the controls with yukleniyor_ set, so the toggled handler ignores the
// changes. The flag must be cleared again on the way out, or later clicks on the options would be
// ignored too. Call it after every change to the model's header made by code.
void frmKrmGenelNakitFisi::ekraniYenile() {
  yukleniyor_ = true;
  const NakitFisi::TanimBasligi& b = motor_.baslik;
  txtNakitKodu_->setText(motor_.kodMetni);
  txtNakitAciklama_->setText(b.txtAd);
  mskIslemTarihi_->setText(motor_.islemTarihi);
  const std::pair<QCheckBox*, bool> kutular[] = {{chkButceGideriToplami_, b.bytButceGideriToplami},
                                                 {chkKurumsalKodBasliktatamCiksin_, b.bytKurumsalKodBasliktatamCiksin},
                                                 {chkNormalPersonel_, b.bytNormalPersonel},
                                                 {chkButceDisiAvans_, b.bytButceDisiAvansVar},
                                                 {chkAraToplamlarCiksin_, b.bytAraToplamlariYaz},
                                                 {chkEmekliTazminati160HesaptaCiksin_, b.bytEmTazm160Hesapta},
                                                 {chkEczanelerAyriAyri_, b.bytEczanelerAyriAyri},
                                                 {chkSendikaAyriAyri_, b.bytSendikalarAyriAyri},
                                                 {chkYansitma_, b.bytYansitma},
                                                 {chkYansitmaOncesiToplam_, b.bytYansitmaOncesiToplam},
                                                 {chkBaslikTekSatir_, b.bytBaslikTekSatir},
                                                 {chkSayistayVizesi_, b.bytSayistayVizesi},
                                                 {chkTutarSagda_, b.bytTutarSagda}};
  for (const auto& [k, v] : kutular) k->setChecked(v);
  // The total before the reflections makes sense only with the reflections themselves;
  // secenekleriOku keeps the same rule for the stored value.
  chkYansitmaOncesiToplam_->setEnabled(b.bytYansitma);
  // A hidden box keeps its tick and is still read by secenekleriOku, so the option stored in the
  // definition is not lost when the box is out of sight.
  chkNormalPersonel_->setVisible(motor_.bytSSK() == 1);
  // The minimum living allowance is paid only in months under the earlier rules.
  chkBaslikTekSatir_->setVisible(!Hesaplama::IstisnaKurallari(durum().donem));
  yukleniyor_ = false;
}

// Reads the options back into the model's header. The separate printing of unions and of
// pharmacies is missing here on purpose of the flow: the toggled handler passes those two to the
// model.
void frmKrmGenelNakitFisi::secenekleriOku() {
  NakitFisi::TanimBasligi& b = motor_.baslik;
  b.bytButceGideriToplami = chkButceGideriToplami_->isChecked();
  b.bytKurumsalKodBasliktatamCiksin = chkKurumsalKodBasliktatamCiksin_->isChecked();
  b.bytNormalPersonel = chkNormalPersonel_->isChecked();
  b.bytButceDisiAvansVar = chkButceDisiAvans_->isChecked();
  b.bytAraToplamlariYaz = chkAraToplamlarCiksin_->isChecked();
  b.bytEmTazm160Hesapta = chkEmekliTazminati160HesaptaCiksin_->isChecked();
  // Must be set before the next option, which depends on it: with the reflections unticked and the
  // total still ticked, the total is stored as false.
  b.bytYansitma = chkYansitma_->isChecked();
  // Unticking the reflections unticks the total before them.
  b.bytYansitmaOncesiToplam = chkYansitmaOncesiToplam_->isChecked() && b.bytYansitma;
  b.bytBaslikTekSatir = chkBaslikTekSatir_->isChecked();
  b.bytSayistayVizesi = chkSayistayVizesi_->isChecked();
  b.bytTutarSagda = chkTutarSagda_->isChecked();
}

// Brings the code and the options into the model and lets it save with the user's write right; the
// description and the date are already there through their own signals. A failure is reported but
// not returned, so the calling command goes on.
void frmKrmGenelNakitFisi::tanimKaydet() {
  motor_.kodMetni = txtNakitKodu_->text();
  secenekleriOku();
  Komut::Calistir(QStringLiteral("frmKrmGenelNakitFisi:TanimKaydet"),
                  [this] { motor_.TanimKaydet(durum().donem, haklar_.yazma); }, Komut::HataDavranisi::Uyari, this);
}

// Loads the definition whose code stands in the box. The code is put into the model after the
// clearing, because TanimYukle gets no number and works from what the model holds. The screen is
// refreshed even when loading fails, so it shows the model's present state and not the previous
// definition.
void frmKrmGenelNakitFisi::kodBirakildi() {
  const QString kod = txtNakitKodu_->text().trimmed();
  motor_.EkraniTemizle();
  motor_.kodMetni = kod;
  Komut::Calistir(QStringLiteral("frmKrmGenelNakitFisi:txtNakitKodu_LostFocus"),
                  [this] { motor_.TanimYukle(durum().donem); }, Komut::HataDavranisi::Uyari, this);
  ekraniYenile();
}

void frmKrmGenelNakitFisi::cmdNakitSec_Click() {
  if (fraDetay_->isVisible()) return;  // F10 works only while the lines are not shown
  // Saves the definition on screen before the picked one takes its place.
  tanimKaydet();
  const int secilen = NakitFisiEkrani::TanimSec(this, haklar_.yazma);
  // 0 means that the picker was left without a choice; the screen stays as it is.
  if (secilen == 0) return;
  // setText does not load anything, and the code box need not have the focus, so kodBirakildi is
  // called directly as if the box had been left.
  txtNakitKodu_->setText(QString::number(secilen));
  kodBirakildi();
  mskIslemTarihi_->setFocus();
}

// Saves first, because the copy is made from the stored definition and would otherwise lack the
// latest changes on screen.
void frmKrmGenelNakitFisi::cmdKopyala_Click() {
  tanimKaydet();
  const int kod = txtNakitKodu_->text().trimmed().toInt();
  NakitFisiEkrani::TanimKopyala(this, QStringLiteral("frmKrmGenelNakitFisi:cmdKopyala_Click"), kod, *davranis_, haklar_.yazma);
}

// Saves first, because the function handed over clears the model and the screen, and unsaved
// changes would go with them.
void frmKrmGenelNakitFisi::cmdStandartTanimYukle_Click() {
  tanimKaydet();
  NakitFisiEkrani::StandartTanimYukle(this, *davranis_, haklar_.yazma, [this] {
    motor_.EkraniTemizle();
    ekraniYenile();
  });
}

// Unlike the other commands this one does not save first, as the definition is about to be
// removed. When the deletion is declined or fails, the screen is kept. After a deletion the model
// is cleared, so that the next automatic save does not work with the removed definition.
void frmKrmGenelNakitFisi::cmdSil_Click() {
  const int kod = txtNakitKodu_->text().trimmed().toInt();
  if (!NakitFisiEkrani::TanimSil(this, QStringLiteral("frmKrmGenelNakitFisi:cmdSil_Click"), kod, *davranis_, haklar_.yazma)) return;
  motor_.EkraniTemizle();
  ekraniYenile();
}

// Checks the input, collects the settings, runs the model over the institutions and shows the
// outcome. The save comes before the checks because it also takes the code from the box into the
// model, and motor_.kod() is tested right after it.
void frmKrmGenelNakitFisi::Yazdir_Click() {
  if (fraIslemEkrani_->calisiyor()) return;
  tanimKaydet();
  if (motor_.kod() == 0) {
    mvx::ui::warning(KrmGenelNakitFisi::kTanimSecilmemis, KrmGenelNakitFisi::kTanimSecilmemisBaslik, this);
    return;
  }
  // At least one run must be ticked; this is tested here, before any institution is processed.
  if (motor_.hesapSecimi().hicbiri()) {
    mvx::ui::warning(kHesapSecilmemis, kHesapSecilmemisBaslik, this);
    return;
  }
  // No value means that the text is not a usable number of copies; the box then gets the focus
  // with its text selected, ready to be typed over.
  const std::optional<int> nusha = KrmGenelNakitFisi::NushaSayisi(txtNushaSayisi_->text());
  if (!nusha) {
    mvx::ui::warning(KrmGenelNakitFisi::kNushaHatasi, {}, this);
    txtNushaSayisi_->setFocus();
    txtNushaSayisi_->selectAll();
    return;
  }
  // The number of copies is remembered for the next opening only with the write right. A failure
  // here is reported and does not stop the printing.
  if (haklar_.yazma)
    Komut::Calistir(QStringLiteral("frmKrmGenelNakitFisi:NushaSayisiKaydet"), [&] {
      mvx::liste::ListeBilgisi::nushaSayisiKaydet(durum().SabitDb, KrmGenelNakitFisi::kListeAdi, txtNushaSayisi_->text());
    }, Komut::HataDavranisi::Uyari, this);

  KrmGenelNakitFisi::Secenekler s;
  s.icmal = Chk_Icmal_->isChecked();
  s.nusha = *nusha;
  s.yazmaHakki = haklar_.yazma;
  s.paraBirimi = durum().ParaBirimiAdi;
  s.kurusBirimi = durum().KurusBirimiAdi;
  // Without the write right the question is not asked and tanimiKaydet keeps its initial value.
  // Answering No does not cancel the printing; it only leaves the definition out of the
  // institutions' payroll files.
  if (haklar_.yazma) {
    mvx::ui::MessageRequest soru;
    soru.text = QStringLiteral("Ekrandaki %1 kodlu nakit fişi tanımı işaretli kurumların bordro dosyalarına "
                               "kaydedilecektir (her kurumun ilk bankası ödeme bilgisi olarak yazılır).\r\n\r\n"
                               "Devam etmek istiyor musunuz?")
                    .arg(motor_.kod());
    soru.title = QStringLiteral("Nakit fişi tanımı");
    soru.icon = mvx::ui::Icon::Question;
    soru.buttons = mvx::ui::Buttons::YesNo;
    soru.defaultAnswer = mvx::ui::Answer::Yes;
    s.tanimiKaydet = mvx::ui::showMessage(soru, this) == mvx::ui::Answer::Yes;
  }

  // sonuc lives outside the inner function because calistir passes back just success or failure;
  // the model's result is assigned when its run returns normally.
  KrmGenelNakitFisi::Sonuc sonuc;
  const bool tamam = fraIslemEkrani_->calistir(Yazdir_, [&] {
    return Komut::Calistir(QStringLiteral("frmKrmGenelNakitFisi:Yazdir_Click"),
                           [&] { sonuc = motor_.Yazdir(durum().donem, s, *fraIslemEkrani_); }, Komut::HataDavranisi::DevamEdilebilir,
                           this);
  });
  // A run that did not succeed ends here, with neither the institutions' states nor a report
  // shown.
  if (!tamam) return;
  // The states come before the preview and do not depend on it, so the user learns about the
  // institutions even when no report was produced.
  if (!sonuc.kurumlar.isEmpty())
    mvx::ui::info(KrmGenelNakitFisi::RaporMetni(sonuc.kurumlar).join(u'\n'), QStringLiteral("Kurumların Durumu"), this);
  if (!sonuc.rapor) return;
  // The report is handed over with std::move, so sonuc.rapor must not be used after this point.
  if (onizleyici_)
    onizleyici_(std::move(sonuc.rapor), this);
  else
    rpt::ReportViewer::showReport(std::move(sonuc.rapor), this);
}

// Maximizes after the base class has handled the event. The flag is added to the present state, so
// other state flags are kept, and it is added again at each showing.
void frmKrmGenelNakitFisi::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setWindowState(windowState() | Qt::WindowMaximized);
}

void frmKrmGenelNakitFisi::closeEvent(QCloseEvent* event) {
  // The progress frame is asked first; while it holds the closing back, the base class does not
  // see the event and the window stays open.
  if (fraIslemEkrani_->kapanisiDurdur(event)) return;
  QDialog::closeEvent(event);
}

// Entering the code box saves the definition on screen and notes its code in the model, before
// another number can be typed. Leaving it loads a definition when the code differs or when the
// model has no valid code. With 5 on entry, leaving with 5 loads nothing and keeps the screen,
// while leaving with 7 loads 7. The event is passed on in both cases, so the box handles its focus
// as usual.
bool frmKrmGenelNakitFisi::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == txtNakitKodu_) {
    if (olay->type() == QEvent::FocusIn) {
      tanimKaydet();
    } else if (olay->type() == QEvent::FocusOut) {
      if (txtNakitKodu_->text().trimmed() != motor_.kodMetni.trimmed() || motor_.kod() == 0) kodBirakildi();
    }
  }
  return QDialog::eventFilter(nesne, olay);
}
