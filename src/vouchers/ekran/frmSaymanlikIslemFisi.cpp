#include "vouchers/ekran/frmSaymanlikIslemFisi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "common/ekran/ListeFormu.h"
#include "constants/SabitBilgileri.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "vouchers/NakitFisiDosyalari.h"
#include "vouchers/ekran/FisIzgarasi.h"

using namespace EkranOrtak;
namespace ui = mvx::ui;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;

frmSaymanlikIslemFisi::frmSaymanlikIslemFisi(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar), donem_(durum().donem) {
  setObjectName(QStringLiteral("frmSaymanlikIslemFisi"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("SAYMANLIK İŞLEM FİŞİ")));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setWindowState(Qt::WindowMaximized);
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setFocusColourEnabled(true);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->centerOverMainWindow();

  // Every step of the load goes on after a failure of the one before.
  auto adim = [this](const QString& ad, const std::function<void()>& is) {
    Komut::Calistir(QStringLiteral("frmSaymanlikIslemFisi:") + ad, is, Komut::HataDavranisi::Uyari, this);
  };
  Txt_Tarih->setDate(QDate::currentDate());
  adim(QStringLiteral("PersonelleriListele"), [this] { PersonelleriListele(); });
  adim(QStringLiteral("Text_Oku"), [this] {
    SaymanlikFisi::Fis f;
    if (!SaymanlikFisi::Text_Oku(donem_.ProgramYolu, donem_.KurumNo, f)) {
      const auto s = Sabitler::SabitBilgileriOku(donem_.BordroDb, donem_.Ay);
      SaymanlikFisi::VarsayilanlariYukle(f, s ? s->Sb_KurumsalKod : QString());
    }
    neden1_->setText(f.neden1);
    neden2_->setText(f.neden2);
    for (int i = 0; i < 6; ++i) ekler_[size_t(i)]->setText(f.ekler[size_t(i)]);
    Chk_KurumsalKodTamCiksin->setChecked(f.kurumsalKodTam);
    satirlariGoster(f);
  });
  adim(QStringLiteral("BankaBilgileriniYukle"), [this] {
    bankalar_ = SaymanlikFisi::Bankalar(donem_);
    for (const SaymanlikFisi::Banka& b : bankalar_) CmbBanka->addItem(b.metin);
    bankaSecildi();
    const auto [vergiNo, vergiDairesi] = SaymanlikFisi::VergiBilgileri(donem_);
    vergiNo_->setText(vergiNo);
    vergiDairesi_->setText(vergiDairesi);
  });
  if (spPersonel->sheet().maxRows() > 0) adim(QStringLiteral("AvansTutariniYaz"), [this] { Hesapla(); });
  toplamlariYenile();
}

frmSaymanlikIslemFisi::~frmSaymanlikIslemFisi() = default;

void frmSaymanlikIslemFisi::olustur() {
  auto* ust = new QHBoxLayout;
  cmb_PersonelTuru = new QComboBox(this);
  cmb_PersonelTuru->setObjectName(QStringLiteral("cmb_PersonelTuru"));
  cmb_PersonelTuru->addItems(SaymanlikFisi::PersonelTurleri());
  auto* turEtiketi = new QLabel(QStringLiteral(" Personel Türü"), this);
  turEtiketi->setBuddy(cmb_PersonelTuru);
  QPushButton* hesapla = Dugme(this, QStringLiteral("cmdHesapla"), QStringLiteral("&Hesapla"));
  QPushButton* isaretsiz = Dugme(this, QStringLiteral("cmdIsaretsiz"), QStringLiteral("&Tümü İşaretsiz"));
  QPushButton* isaretli = Dugme(this, QStringLiteral("cmdIsaretli"), QStringLiteral("T&ümü İşaretli"));
  ust->addWidget(turEtiketi);
  ust->addWidget(cmb_PersonelTuru);
  ust->addWidget(hesapla);
  ust->addStretch();
  ust->addWidget(isaretsiz);
  ust->addWidget(isaretli);

  QGroupBox* personel = Cerceve(this, QStringLiteral("Frame4"), QStringLiteral("Personel Seçimi"));
  auto* lp = new QVBoxLayout(personel);
  spPersonel = new mvx::grid::GridView(personel);
  spPersonel->setObjectName(QStringLiteral("spPersonel"));
  mvx::grid::Sheet& ps = spPersonel->sheet();
  ps.setMaxCols(10);
  ps.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"), QStringLiteral("Seç"),
                     QStringLiteral("vergi no"), QStringLiteral("soyadı adı"), QStringLiteral("sAYMANLIK NO                   "),
                     QStringLiteral("Emekli Sicil No"), QStringLiteral("Banka Hesap No"), QStringLiteral("Net Tutar")});
  for (int c : {1, 2, 3, 5, 6, 7, 8, 9, 10}) ps.setLocked(CellRange::column(c), true);
  for (int c : {5, 6, 7, 8, 9}) ps.setColHidden(c, true);
  ps.setFormat(CellRange::column(1), CellFormat::edit().aligned(Qt::AlignRight));
  ps.setFormat(CellRange::column(10), CellFormat::edit().aligned(Qt::AlignRight));
  secim_ = std::make_unique<mvx::liste::ListeSecimi>(ps, 4);
  secim_->setSiralanabilirSonSutun(3);
  auto* baglayici = new mvx::liste::ListeSecimBaglayici(spPersonel, *secim_);
  baglayici->tumuButonlari(isaretli, isaretsiz);
  spPersonel->setVisibleRowsHint(8);
  lp->addWidget(spPersonel);

  QGroupBox* ekler = Cerceve(this, QStringLiteral("Fra_Bagli_Belgeler"), QStringLiteral("Açıklama ve Ekler"));
  auto* le = new QVBoxLayout(ekler);
  for (int i = 0; i < 6; ++i) {
    ekler_[size_t(i)] = Metin(ekler, QStringLiteral("Txt_Bagli_Belgeler_%1").arg(i + 1), 40);
    ui::fitWidthToCharacters(ekler_[size_t(i)], 40);
    le->addWidget(ekler_[size_t(i)]);
    TirnakYasakla(ekler_[size_t(i)]);
  }
  QGroupBox* neden = Cerceve(this, QStringLiteral("Frame3"), QStringLiteral("Düzenleme Nedeni"));
  auto* ln = new QVBoxLayout(neden);
  neden1_ = Metin(neden, QStringLiteral("Txt_Duzenleme_Nedeni_1"), 25);
  neden2_ = Metin(neden, QStringLiteral("Txt_Duzenleme_Nedeni_2"), 25);
  for (QLineEdit* k : {neden1_, neden2_}) {
    ui::fitWidthToCharacters(k, 25);
    ln->addWidget(k);
    TirnakYasakla(k);
  }
  Chk_KurumsalKodTamCiksin =
      Kutu(this, QStringLiteral("Chk_KurumsalKodTamCiksin"), QStringLiteral("Başlıkta Kurumsal Kod Tam"));
  Txt_Tarih = new ui::MaskedDateEdit(this);
  Txt_Tarih->setObjectName(QStringLiteral("Txt_Tarih"));
  Txt_Tarih->setLeaveTest(true);
  auto* tarih = new QHBoxLayout;
  auto* tarihEtiketi = new QLabel(QStringLiteral(" Tarih"), this);
  tarihEtiketi->setBuddy(Txt_Tarih);
  tarih->addWidget(tarihEtiketi);
  tarih->addWidget(Txt_Tarih);
  tarih->addStretch();

  QGroupBox* banka = Cerceve(this, QStringLiteral("fraBanka"), QStringLiteral("İlgilinin"));
  auto* gb = new QGridLayout(banka);
  alacakli_ = Metin(banka, QStringLiteral("Txt_Alacaklinin_Adi"), 30);
  vergiNo_ = Metin(banka, QStringLiteral("txtVergiNo"), 30);
  CmbBanka = new QComboBox(banka);
  CmbBanka->setObjectName(QStringLiteral("CmbBanka"));
  CmbBanka->setMinimumContentsLength(30);
  hesapNo_ = Metin(banka, QStringLiteral("txtHesapNo"), 34);
  subeSaymanlikNo_ = Metin(banka, QStringLiteral("txtBankaSubeSaymanlikNo"), 30);
  vergiDairesi_ = Metin(banka, QStringLiteral("txtVergiDairesi"), 30);
  EtiketliSatir(gb, 0, 0, QStringLiteral(" Adı,Soyadı"), alacakli_);
  EtiketliSatir(gb, 1, 0, QStringLiteral(" T.C. / Vergi Kimlik No"), vergiNo_);
  EtiketliSatir(gb, 2, 0, QStringLiteral(" Banka Adı"), CmbBanka);
  EtiketliSatir(gb, 3, 0, QStringLiteral(" Banka Hesap No"), hesapNo_);
  EtiketliSatir(gb, 4, 0, QStringLiteral(" Banka Şube Saymanlık No"), subeSaymanlikNo_);
  EtiketliSatir(gb, 5, 0, QStringLiteral(" Bağlı Old.Ver.Dairesi"), vergiDairesi_);
  for (QLineEdit* k : {alacakli_, vergiNo_, hesapNo_, subeSaymanlikNo_, vergiDairesi_}) ui::fitWidthToCharacters(k, 30);

  QGroupBox* sonuclar = Cerceve(this, QStringLiteral("Frame2"), QStringLiteral("Hesaplama Sonuçları"));
  auto* ls = new QVBoxLayout(sonuclar);
  izgara_ = new FisIzgarasi::Izgara(SaymanlikFisi::kSatirSayisi, sonuclar);
  ls->addWidget(izgara_);
  auto* toplam = new QHBoxLayout;
  txtBorcToplam = Metin(sonuclar, QStringLiteral("txtBorcToplam"));
  txtAlacakToplam = Metin(sonuclar, QStringLiteral("txtAlacakToplam"));
  toplam->addStretch();
  toplam->addWidget(new QLabel(QStringLiteral(" Toplamlar"), sonuclar));
  for (QLineEdit* k : {txtBorcToplam, txtAlacakToplam}) {
    k->setReadOnly(true);
    k->setFocusPolicy(Qt::NoFocus);
    k->setAlignment(Qt::AlignRight);
    ui::fitWidthToCharacters(k, 16);
    toplam->addWidget(k);
  }
  ls->addLayout(toplam);

  QPushButton* varsayilan = Dugme(this, QStringLiteral("cmdVarsayilanlar"), QStringLiteral("Varsayılanları Yükle"));
  QPushButton* yazdir = Dugme(this, QStringLiteral("Cmd_Yazdir"), QStringLiteral("&Yazdır (F7)"));
  QPushButton* cikis = Dugme(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  auto* alt = new QHBoxLayout;
  alt->addWidget(varsayilan);
  alt->addStretch();
  alt->addWidget(yazdir);
  alt->addWidget(cikis);

  auto* orta = new QGridLayout;
  auto* sol = new QVBoxLayout;
  sol->addWidget(Chk_KurumsalKodTamCiksin, 0, Qt::AlignLeft);
  sol->addLayout(tarih);
  sol->addWidget(neden);
  sol->addStretch();
  orta->addLayout(sol, 0, 0);
  orta->addWidget(ekler, 0, 1);
  orta->addWidget(banka, 0, 2);
  orta->setColumnStretch(2, 1);

  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addWidget(personel, 1);
  ana->addLayout(orta);
  ana->addWidget(sonuclar);
  ana->addLayout(alt);

  for (QLineEdit* k : {alacakli_, vergiNo_, hesapNo_, subeSaymanlikNo_, vergiDairesi_}) TirnakYasakla(k);
  connect(cmb_PersonelTuru, &QComboBox::activated, this, [this] {
    Komut::Calistir(QStringLiteral("frmSaymanlikIslemFisi:cmb_PersonelTuru_Click"), [this] { PersonelleriListele(); },
                    Komut::HataDavranisi::Uyari, this);
  });
  connect(hesapla, &QPushButton::clicked, this, [this] { Hesapla(); });
  connect(varsayilan, &QPushButton::clicked, this, [this] { Varsayilanlar(); });
  connect(yazdir, &QPushButton::clicked, this, [this] { Yazdir(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  connect(CmbBanka, &QComboBox::activated, this, [this] { bankaSecildi(); });
  connect(izgara_->izgara(), &mvx::grid::GridView::cellChanged, this, [this](int sutun, int satir) {
    mvx::grid::Sheet& s = izgara_->izgara()->sheet();
    // A debit empties the line's credit, and the other way round.
    if (sutun == 16 && !s.text(satir, 16).isEmpty()) s.setText(satir, 17, QString());
    if (sutun == 17 && !s.text(satir, 17).isEmpty()) s.setText(satir, 16, QString());
    if (!NakitFisi::DosyayaYazilabilir(s.text(satir, sutun))) {
      s.setText(satir, sutun, s.text(satir, sutun).remove(u'"'));
      ui::warning(NakitFisi::kTirnakYasak, QStringLiteral("Uyarı"), this);
    }
    toplamlariYenile();
  });
}

void frmSaymanlikIslemFisi::PersonelleriListele() {
  SaymanlikFisi::PersonelleriListele(donem_, cmb_PersonelTuru->currentIndex(), spPersonel->sheet());
}

SaymanlikFisi::Fis frmSaymanlikIslemFisi::fis() const {
  SaymanlikFisi::Fis f;
  f.neden1 = neden1_->text();
  f.neden2 = neden2_->text();
  for (int i = 0; i < 6; ++i) f.ekler[size_t(i)] = ekler_[size_t(i)]->text();
  f.kurumsalKodTam = Chk_KurumsalKodTamCiksin->isChecked();
  izgara_->satirlariAl(f.satirlar.data(), SaymanlikFisi::kSatirSayisi);
  f.tarih = Txt_Tarih->isEmptyMask() ? QString() : Txt_Tarih->maskedText();
  f.alacakliAdi = alacakli_->text();
  f.vergiNo = vergiNo_->text();
  f.vergiDairesi = vergiDairesi_->text();
  f.bankaMetni = CmbBanka->currentText();
  f.hesapNo = hesapNo_->text();
  f.subeSaymanlikNo = subeSaymanlikNo_->text();
  return f;
}

void frmSaymanlikIslemFisi::satirlariGoster(const SaymanlikFisi::Fis& f) {
  izgara_->satirlariGoster(f.satirlar.data(), SaymanlikFisi::kSatirSayisi);
  toplamlariYenile();
}

void frmSaymanlikIslemFisi::toplamlariYenile() {
  const SaymanlikFisi::Toplamlar t = SaymanlikFisi::ToplamlariHesapla(fis());
  txtBorcToplam->setText(t.borc.toRegionalText(2, true));
  txtAlacakToplam->setText(t.alacak.toRegionalText(2, true));
}

void frmSaymanlikIslemFisi::Hesapla() {
  SaymanlikFisi::Fis f = fis();
  SaymanlikFisi::AvansTutariniYaz(f, SaymanlikFisi::AvansTutari(spPersonel->sheet()));
  satirlariGoster(f);
}

void frmSaymanlikIslemFisi::Varsayilanlar() {
  if (ui::showMessage({kVarsayilanSorusu, {}, ui::Icon::Warning, ui::Buttons::OkCancel}, this) != ui::Answer::Ok) return;
  Komut::Calistir(QStringLiteral("frmSaymanlikIslemFisi:cmdVarsayilanlar_Click"), [this] {
    SaymanlikFisi::Fis f = fis();
    const auto s = Sabitler::SabitBilgileriOku(donem_.BordroDb, donem_.Ay);
    SaymanlikFisi::VarsayilanlariYukle(f, s ? s->Sb_KurumsalKod : QString());
    Chk_KurumsalKodTamCiksin->setChecked(f.kurumsalKodTam);
    satirlariGoster(f);
  }, Komut::HataDavranisi::Uyari, this);
}

void frmSaymanlikIslemFisi::bankaSecildi() {
  const int i = CmbBanka->currentIndex();
  if (i < 0 || i >= bankalar_.size()) return;
  subeSaymanlikNo_->setText(bankalar_.at(i).saymanlikSubeKodu);
  hesapNo_->setText(bankalar_.at(i).hesapNo);
}

void frmSaymanlikIslemFisi::Yazdir() {
  Komut::Calistir(QStringLiteral("frmSaymanlikIslemFisi:Cmd_Yazdir_Click"), [this] {
    SaymanlikFisi::ArSaymanlikIslemFisi rapor(
        SaymanlikFisi::Belgesi(donem_, fis(), durum().ParaBirimiAdi, durum().KurusBirimiAdi));
    Onizle(onizleyici_, rapor, this);
  }, Komut::HataDavranisi::Uyari, this);
}

void frmSaymanlikIslemFisi::closeEvent(QCloseEvent* event) {
  const bool yazildi = Komut::Calistir(QStringLiteral("frmSaymanlikIslemFisi:Text_Kayit"), [this] {
    SaymanlikFisi::Text_Kayit(donem_.ProgramYolu, donem_.KurumNo, fis());
  }, Komut::HataDavranisi::Uyari, this);
  if (!yazildi && !ui::askYesNo(QStringLiteral("Fişin bilgileri kaydedilemedi. Yine de çıkılsın mı?"),
                                QStringLiteral("Uyarı"), ui::Answer::No, this)) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}
