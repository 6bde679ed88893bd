#include "personnel/ekran/frmPersonelKayit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/GridProcedures.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/SabitListeleri.h"
#include "common/Veritabani.h"
#include "common/ekran/CakismaSorusu.h"
#include "common/ekran/IbanKutusu.h"
#include "common/ekran/Komut.h"
#include "personnel/MotorServisleri.h"
#include "personnel/PersonelArama.h"
#include "personnel/PersonelKaydi.h"
#include "personnel/PersonelKodlamalari.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/tanimlar/Tanimlar.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellRange;
using mvx::grid::GridView;
namespace ui = mvx::ui;

namespace {

const QString kTitle = Module_Ortak::ProgramAdi();

QLineEdit* metin(const QString& ad, QWidget* sahip, int uzunluk = 0, bool rakam = false) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  if (uzunluk > 0) k->setMaxLength(uzunluk);
  if (rakam) {
    k->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), k));
    k->setAlignment(Qt::AlignRight);
    ui::fitWidthToCharacters(k, uzunluk);
  }
  return k;
}

QComboBox* liste(const QString& ad, QWidget* sahip) {
  auto* k = new QComboBox(sahip);
  k->setObjectName(ad);
  return k;
}

ui::MaskedDateEdit* tarih(const QString& ad, QWidget* sahip) {
  auto* k = new ui::MaskedDateEdit(sahip);
  k->setObjectName(ad);
  k->setLeaveTest(true);
  return k;
}

int sayi(const QLineEdit* k) { return int(MGenel::NullToCurrency(k->text()).toDouble()); }

std::optional<QDate> tarihDegeri(const ui::MaskedDateEdit* k) { return k->date(); }

}  // namespace

frmPersonelKayit::frmPersonelKayit(const EkranHaklari& haklar, Eklendi eklendi, QWidget* parent)
    : QDialog(parent), haklar_(haklar), eklendi_(std::move(eklendi)) {
  setObjectName(QStringLiteral("frmPersonelKayit"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("YENİ PERSONEL KAYIT")));
  olustur();
  {
    ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    Komut::Calistir(QStringLiteral("frmPersonelKayit:Form_Load"), [this] {
      ui::BusyCursor bekle;
      COMBO_DOLDUR();
    }, Komut::HataDavranisi::DevamEdilebilir, this);
    Temizle();
    Komut::Calistir(QStringLiteral("frmPersonelKayit:Form_Load"), [this] { SonrakiNumara(); },
                    Komut::HataDavranisi::DevamEdilebilir, this);
  }
  davranis_->setChanged(false);
  txtPersonelAdi_->setFocus();
}

void frmPersonelKayit::olustur() {
  auto* ana = new QVBoxLayout(this);
  auto* govde = new QHBoxLayout;
  ana->addLayout(govde, 1);

  // Left: names, duty, grades, family, kind.
  auto* sol = new QGroupBox(QStringLiteral("Personel Bilgileri"), this);
  bilgiPaneli_ = sol;
  auto* sd = new QGridLayout(sol);
  int r = 0;
  auto satir = [&](QGridLayout* d, int& rr, const QString& etiket, QWidget* w1, QWidget* w2 = nullptr) {
    d->addWidget(new QLabel(etiket, w1->parentWidget()), rr, 0);
    if (w2) {
      auto* h = new QHBoxLayout;
      h->addWidget(w1);
      h->addWidget(w2);
      h->addStretch();
      d->addLayout(h, rr, 1);
    } else {
      d->addWidget(w1, rr, 1);
    }
    ++rr;
  };
  txtPersonelNo_ = metin(QStringLiteral("txtPersonelNo"), sol, 5, true);
  txtPersonelNo_->setReadOnly(true);
  txtPersonelNo_->setFocusPolicy(Qt::NoFocus);
  txtPersonelAdi_ = metin(QStringLiteral("txtPersonelAdi"), sol, 20);
  txtPersonelSoyadi_ = metin(QStringLiteral("txtPersonelSoyadi"), sol, 20);
  W_Per_Gorevi_ = liste(QStringLiteral("W_Per_Gorevi"), sol);
  W_Per_Derece_ = metin(QStringLiteral("W_Per_Derece"), sol, 2, true);
  W_Per_Kademe_ = metin(QStringLiteral("W_Per_Kademe"), sol, 1, true);
  W_Per_K_Der_ = metin(QStringLiteral("W_Per_K_Der"), sol, 2, true);
  W_Per_K_Kad_ = metin(QStringLiteral("W_Per_K_Kad"), sol, 1, true);
  W_Per_KidemYili_ = metin(QStringLiteral("W_Per_KidemYili"), sol, 2, true);
  W_Per_KidemAy_ = metin(QStringLiteral("W_Per_KidemAy"), sol, 2, true);
  W_Per_Cocuk_Sayisi_0_6_ = metin(QStringLiteral("W_Per_Cocuk_Sayisi_0_6"), sol, 2, true);
  W_Per_Cocuk_Sayisi_7_18_ = metin(QStringLiteral("W_Per_Cocuk_Sayisi_7_18"), sol, 2, true);
  W_Per_Medeni_ = liste(QStringLiteral("W_Per_Medeni"), sol);
  W_Per_Es_Durumu_ = liste(QStringLiteral("W_Per_Es_Durumu"), sol);
  W_Ucretli_Personel_ = liste(QStringLiteral("W_Ucretli_Personel"), sol);
  W_Per_Sinifi_ = liste(QStringLiteral("W_Per_Sinifi"), sol);
  W_per_nufus_cinsiyet_erkek_ = new QRadioButton(QStringLiteral("Erkek"), sol);
  W_per_nufus_cinsiyet_erkek_->setObjectName(QStringLiteral("W_per_nufus_cinsiyet_erkek"));
  W_per_nufus_cinsiyet_kiz_ = new QRadioButton(QStringLiteral("Bayan"), sol);
  W_per_nufus_cinsiyet_kiz_->setObjectName(QStringLiteral("W_per_nufus_cinsiyet_kiz"));
  W_Per_Sendika_Adi_ = liste(QStringLiteral("W_Per_Sendika_Adi"), sol);
  W_Per_Sendika_No_ = metin(QStringLiteral("W_Per_Sendika_No"), sol, 30);
  CMB_OzurluHukumlu_ = liste(QStringLiteral("CMB_OzurluHukumlu"), sol);
  txtEkVergiMatrahi_ = new ui::AmountEdit(sol);
  txtEkVergiMatrahi_->setObjectName(QStringLiteral("txtEkVergiMatrahi"));
  satir(sd, r, QStringLiteral(" Sıra No"), txtPersonelNo_);
  satir(sd, r, QStringLiteral(" Adı"), txtPersonelAdi_);
  satir(sd, r, QStringLiteral(" Soyadı"), txtPersonelSoyadi_);
  satir(sd, r, QStringLiteral(" Görevi"), W_Per_Gorevi_);
  satir(sd, r, QStringLiteral(" Fiili Dr/Kd"), W_Per_Derece_, W_Per_Kademe_);
  satir(sd, r, QStringLiteral(" Emekli Dr/Kd"), W_Per_K_Der_, W_Per_K_Kad_);
  satir(sd, r, QStringLiteral(" Kıdem Yılı/Ayı"), W_Per_KidemYili_, W_Per_KidemAy_);
  satir(sd, r, QStringLiteral(" Hes. Çocuk Sayısı"), W_Per_Cocuk_Sayisi_0_6_, W_Per_Cocuk_Sayisi_7_18_);
  satir(sd, r, QStringLiteral(" Medeni Hali"), W_Per_Medeni_);
  satir(sd, r, QStringLiteral(" Eş Durumu"), W_Per_Es_Durumu_);
  satir(sd, r, QStringLiteral(" Per.Durumu"), W_Ucretli_Personel_);
  satir(sd, r, QStringLiteral(" Hizmet Sınıfı"), W_Per_Sinifi_);
  satir(sd, r, QStringLiteral(" Cinsiyeti"), W_per_nufus_cinsiyet_erkek_, W_per_nufus_cinsiyet_kiz_);
  satir(sd, r, QStringLiteral(" Sendika Adı"), W_Per_Sendika_Adi_);
  satir(sd, r, QStringLiteral(" Sendika Üye No."), W_Per_Sendika_No_);
  satir(sd, r, QStringLiteral(" Özürlü / Hükümlü"), CMB_OzurluHukumlu_);
  satir(sd, r, QStringLiteral(" Ek Vergi Matrahı"), txtEkVergiMatrahi_);
  govde->addWidget(sol, 1);

  // Right: registry numbers, dates, pension company.
  auto* sag = new QGroupBox(QStringLiteral("Sicil ve Tarih Bilgileri"), this);
  sicilPaneli_ = sag;
  auto* gd = new QGridLayout(sag);
  // Its twenty-two rows sit close, so the screen fits a 1366x768 screen with its task bar.
  gd->setVerticalSpacing(3);
  r = 0;
  W_Per_Nufus_Mernis_No_ = metin(QStringLiteral("W_Per_Nufus_Mernis_No"), sag, 15);
  W_Per_Nufus_Vergi_Kimlik_No_ = metin(QStringLiteral("W_Per_Nufus_Vergi_Kimlik_No"), sag, 15);
  W_Per_SSK_Sicil_No_ = metin(QStringLiteral("W_Per_SSK_Sicil_No"), sag, 15);
  W_Per_Sicil_Ilksan_Sicil_No_ = metin(QStringLiteral("W_Per_Sicil_Ilksan_Sicil_No"), sag, 10);
  W_Per_Sicil_Emekli_Sicil_No_ = metin(QStringLiteral("W_Per_Sicil_Emekli_Sicil_No"), sag, 10);
  W_Per_Sicil_Kurulus_Sicil_No_ = metin(QStringLiteral("W_Per_Sicil_Kurulus_Sicil_No"), sag, 10);
  W_Per_Sicil_Mebsis_No_ = metin(QStringLiteral("W_Per_Sicil_Mebsis_No"), sag, 10);
  W_Per_Sicil_Saymanlik_Per_Karti_ = metin(QStringLiteral("W_Per_Sicil_Saymanlik_Per_Karti"), sag, 15);
  W_Per_Sicil_Banka_Hesap_No_ = metin(QStringLiteral("W_Per_Sicil_Banka_Hesap_No"), sag);
  W_Per_Sicil_Banka_Hesap_No_1_ = metin(QStringLiteral("W_Per_Sicil_Banka_Hesap_No_1"), sag);
  for (QLineEdit* k : {W_Per_Sicil_Banka_Hesap_No_, W_Per_Sicil_Banka_Hesap_No_1_}) IbanKutusu::Hazirla(k);
  txtDosyaNo_ = metin(QStringLiteral("txtDosyaNo"), sag, 20);
  txtSaglikKarneNo_ = metin(QStringLiteral("txtSaglikKarneNo"), sag, 20);
  TXT_ISKUR_MeslekKodu_ = metin(QStringLiteral("TXT_ISKUR_MeslekKodu"), sag, 10);
  TXT_ISKUR_MeslekTanimi_ = metin(QStringLiteral("TXT_ISKUR_MeslekTanimi"), sag);
  TXT_ISKUR_MeslekTanimi_->setReadOnly(true);
  TXT_ISKUR_MeslekTanimi_->setFocusPolicy(Qt::NoFocus);
  auto* cmdIskur = mvx::ui::namedButton(sag, QStringLiteral("CMD_ISKUR_MeslekKodu"), QStringLiteral("..."));
  TXT_BES_SIRKET_KODU_ = metin(QStringLiteral("TXT_BES_SIRKET_KODU"), sag, 5, true);
  TXT_BES_SIRKET_KODU_->setValidator(new QIntValidator(0, 32767, TXT_BES_SIRKET_KODU_));
  TXT_BES_SIRKET_ADI_ = metin(QStringLiteral("TXT_BES_SIRKET_ADI"), sag);
  TXT_BES_SIRKET_ADI_->setReadOnly(true);
  TXT_BES_SIRKET_ADI_->setFocusPolicy(Qt::NoFocus);
  auto* cmdBes = mvx::ui::namedButton(sag, QStringLiteral("CMD_BES_SIRKET_KODU"), QStringLiteral("..."));
  TXT_BES_ORANI_ = new ui::NumberEdit(sag);
  TXT_BES_ORANI_->setObjectName(QStringLiteral("TXT_BES_ORANI"));
  TXT_BES_ORANI_->setRange(0, 100);
  TXT_BES_ORANI_->setToolTip(
      QStringLiteral("Personel, Sabit Orandan Daha Yüksek Kesinti Yaptırıyorsa, Kesinti Oranını Giriniz."));
  W_Per_Sicil_Ise_Ilk_Giris_Tarihi_ = tarih(QStringLiteral("W_Per_Sicil_Ise_Ilk_Giris_Tarihi"), sag);
  W_Per_Sicil_Kurulusa_Ilk_Giris_Tarihi_ = tarih(QStringLiteral("W_Per_Sicil_Kurulusa_Ilk_Giris_Tarihi"), sag);
  W_Per_KidemTerfi_Tarihi_ = tarih(QStringLiteral("W_Per_KidemTerfi_Tarihi"), sag);
  W_Per_FiiliTerfi_Tarihi_ = tarih(QStringLiteral("W_Per_FiiliTerfi_Tarihi"), sag);
  W_Per_EmekliTerfi_Tarihi_ = tarih(QStringLiteral("W_Per_EmekliTerfi_Tarihi"), sag);
  txtSozlesmeBitisTarihi_ = tarih(QStringLiteral("txtSozlesmeBitisTarihi"), sag);
  chkLojmanTazminatiVar_ = new QCheckBox(QStringLiteral("Lojman Tazminatı Alıyor"), sag);
  chkLojmanTazminatiVar_->setObjectName(QStringLiteral("chkLojmanTazminatiVar"));
  chkIlksanKesintisi_ = new QCheckBox(QStringLiteral("İlksan Var"), sag);
  chkIlksanKesintisi_->setObjectName(QStringLiteral("chkIlksanKesintisi"));
  CHK_VAZIFE_HARP_MALULU_ = new QCheckBox(QStringLiteral("Vazife/Harp Malülü"), sag);
  CHK_VAZIFE_HARP_MALULU_->setObjectName(QStringLiteral("CHK_VAZIFE_HARP_MALULU"));
  satir(gd, r, QStringLiteral(" T.C. Kimlik No"), W_Per_Nufus_Mernis_No_);
  satir(gd, r, QStringLiteral(" Vergi Kimlik No"), W_Per_Nufus_Vergi_Kimlik_No_);
  satir(gd, r, QStringLiteral(" SSK Sicil No"), W_Per_SSK_Sicil_No_);
  satir(gd, r, QStringLiteral(" İlksan Sicil No"), W_Per_Sicil_Ilksan_Sicil_No_);
  satir(gd, r, QStringLiteral(" Emekli Sicil No"), W_Per_Sicil_Emekli_Sicil_No_);
  satir(gd, r, QStringLiteral(" Kuruluş Sicil No"), W_Per_Sicil_Kurulus_Sicil_No_);
  satir(gd, r, QStringLiteral(" Mebsis No"), W_Per_Sicil_Mebsis_No_);
  satir(gd, r, QStringLiteral(" Saymanlık Kişi No"), W_Per_Sicil_Saymanlik_Per_Karti_);
  satir(gd, r, QStringLiteral(" IBAN No 1"), W_Per_Sicil_Banka_Hesap_No_);
  satir(gd, r, QStringLiteral(" IBAN No 2"), W_Per_Sicil_Banka_Hesap_No_1_);
  satir(gd, r, QStringLiteral(" Sicil Dosya No"), txtDosyaNo_);
  satir(gd, r, QStringLiteral(" Sağlık Karne No"), txtSaglikKarneNo_);
  {
    gd->addWidget(new QLabel(QStringLiteral(" İşkur Meslek Kodu"), sag), r, 0);
    auto* h = new QHBoxLayout;
    h->addWidget(TXT_ISKUR_MeslekKodu_);
    h->addWidget(cmdIskur);
    h->addWidget(TXT_ISKUR_MeslekTanimi_, 1);
    gd->addLayout(h, r++, 1);
    gd->addWidget(new QLabel(QStringLiteral(" BES Şirketi"), sag), r, 0);
    auto* b = new QHBoxLayout;
    b->addWidget(TXT_BES_SIRKET_KODU_);
    b->addWidget(cmdBes);
    b->addWidget(TXT_BES_SIRKET_ADI_, 1);
    gd->addLayout(b, r++, 1);
  }
  satir(gd, r, QStringLiteral(" BES Kesinti Oranı"), TXT_BES_ORANI_);
  satir(gd, r, QStringLiteral(" İşe İlk Giriş Tarihi"), W_Per_Sicil_Ise_Ilk_Giris_Tarihi_);
  satir(gd, r, QStringLiteral(" Kuruluşa Giriş Tar."), W_Per_Sicil_Kurulusa_Ilk_Giris_Tarihi_);
  satir(gd, r, QStringLiteral(" Kıdem Terfi"), W_Per_KidemTerfi_Tarihi_);
  satir(gd, r, QStringLiteral(" Fiili Terfi"), W_Per_FiiliTerfi_Tarihi_);
  satir(gd, r, QStringLiteral(" Emekli Terfi"), W_Per_EmekliTerfi_Tarihi_);
  satir(gd, r, QStringLiteral(" Sözleşme Bitişi"), txtSozlesmeBitisTarihi_);
  {
    auto* h = new QHBoxLayout;
    h->addWidget(chkLojmanTazminatiVar_);
    h->addWidget(chkIlksanKesintisi_);
    h->addWidget(CHK_VAZIFE_HARP_MALULU_);
    h->addStretch();
    gd->addLayout(h, r++, 0, 1, 2);
  }
  govde->addWidget(sag, 1);

  // Commands.
  auto* alt = new QHBoxLayout;
  CMD_PERSONELARAMA_ = mvx::ui::namedButton(this, QStringLiteral("CMD_PERSONELARAMA"), QStringLiteral("Geçmiş Yıllarda Personel Arama"));
  auto* cmdSave = mvx::ui::namedButton(this, QStringLiteral("Cmd_Save"), QStringLiteral("Ka&yıt"));
  auto* cmdCikis = mvx::ui::namedButton(this, QStringLiteral("CMD_CIKIS"), QStringLiteral("Çıkış (Esc)"));
  // Who the last save made, since the form is cleared for the next person.
  lblKayitNotu_ = new QLabel(this);
  lblKayitNotu_->setObjectName(QStringLiteral("lblKayitNotu"));
  alt->addWidget(CMD_PERSONELARAMA_);
  alt->addWidget(lblKayitNotu_, 1);
  alt->addWidget(cmdSave);
  alt->addWidget(cmdCikis);
  ana->addLayout(alt);

  // The search panel.
  FRA_ARAMA_ = new QFrame(this);
  FRA_ARAMA_->setObjectName(QStringLiteral("FRA_ARAMA"));
  {
    auto* d = new QVBoxLayout(FRA_ARAMA_);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral(" T.C. Kimlik No"), FRA_ARAMA_));
    TXT_ARANAN_TCKIMLIK_NO_ = metin(QStringLiteral("TXT_ARANAN_TCKIMLIK_NO"), FRA_ARAMA_, 15);
    ust->addWidget(TXT_ARANAN_TCKIMLIK_NO_);
    auto* cmdAra = mvx::ui::namedButton(FRA_ARAMA_, QStringLiteral("CMD_ARA"), QStringLiteral("ARA"));
    ust->addWidget(cmdAra);
    ust->addStretch();
    d->addLayout(ust);
    SPR_ARAMA_ = new GridView(FRA_ARAMA_);
    SPR_ARAMA_->setObjectName(QStringLiteral("SPR_ARAMA"));
    auto& s = SPR_ARAMA_->sheet();
    s.setMaxCols(7);
    const char* basliklar[] = {"Kurum No", "Kurum Adı", "Çalıştığı Yılı", "Personel Ad Soyad", "PERSONEL NO", "Per_ADİ",
                               "Per_Soyad"};
    for (int c = 1; c <= 7; ++c) s.setText(0, c, QString::fromUtf8(basliklar[c - 1]));
    s.setColHidden(6, true);
    s.setColHidden(7, true);
    s.setColWidth(2, 30);
    s.setColWidth(4, 24);
    SPR_ARAMA_->setOperationMode(GridView::OperationMode::Row);
    d->addWidget(SPR_ARAMA_, 1);
    auto* altd = new QHBoxLayout;
    CMD_AKTAR_ = mvx::ui::namedButton(FRA_ARAMA_, QStringLiteral("CMD_AKTAR"), QString());
    auto* cmdKapat = mvx::ui::namedButton(FRA_ARAMA_, QStringLiteral("CMD_KAPAT"), QStringLiteral("KAPAT"));
    altd->addStretch();
    altd->addWidget(CMD_AKTAR_);
    altd->addWidget(cmdKapat);
    d->addLayout(altd);
    FRA_ARAMA_->resize(820, 420);
    connect(cmdAra, &QPushButton::clicked, this, &frmPersonelKayit::Ara);
    connect(TXT_ARANAN_TCKIMLIK_NO_, &QLineEdit::returnPressed, this, &frmPersonelKayit::Ara);
    connect(CMD_AKTAR_, &QPushButton::clicked, this, [this] { Aktar(); });
    connect(cmdKapat, &QPushButton::clicked, FRA_ARAMA_, &QWidget::hide);
    connect(SPR_ARAMA_, &GridView::cellClicked, this, [this](int col, int row) {
      if (row == 0 && col >= 1) genelmodule::SortGrid(SPR_ARAMA_->sheet(), col);
    });
  }
  ui::makePanel(FRA_ARAMA_, QStringLiteral("Geçmiş Yıllarda ve Kurumlarda Personel Arama"));

  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  davranis_->bindCaptionKeys();
  davranis_->setSaveQuestion({QStringLiteral("Girdiğiniz bilgiler kaydedilmedi. Kaydedeyim mi?"),
                              QStringLiteral("Değişen Bilgiler Var !"), ui::Icon::Warning, ui::Buttons::YesNoCancel,
                              ui::Answer::Cancel});
  davranis_->setSaveHandler([this] { return Kaydet() > 0; });
  davranis_->trackAllChanges();
  // Who the last save made stays until the next person is typed.
  davranis_->setSaveNote(lblKayitNotu_);
  // The search panel's number is no data of the new person; Enter in it searches.
  disconnect(TXT_ARANAN_TCKIMLIK_NO_, nullptr, davranis_, nullptr);
  disconnect(SPR_ARAMA_, nullptr, davranis_, nullptr);
  davranis_->setKeyMoves(TXT_ARANAN_TCKIMLIK_NO_, ui::KeyMoves::None);
  // The disability list and the two sex options move on with the arrows as well as with Enter.
  for (QWidget* k : std::initializer_list<QWidget*>{CMB_OzurluHukumlu_, W_per_nufus_cinsiyet_erkek_,
                                                   W_per_nufus_cinsiyet_kiz_})
    davranis_->setKeyMoves(k, ui::KeyMoves::All);

  // Field rules.
  connect(W_Per_Medeni_, &QComboBox::currentIndexChanged, this, [this](int i) {
    const bool evli = i == 1;
    if (!evli) W_Per_Es_Durumu_->setCurrentIndex(0);
    W_Per_Es_Durumu_->setEnabled(evli);
  });
  for (QLineEdit* k : {W_Per_Derece_, W_Per_K_Der_})
    connect(k, &QLineEdit::textChanged, this, [this, k] {
      if (davranis_->isLoading() || sayi(k) <= 20) return;
      ui::showMessage({Personel::kDereceSiniri, QStringLiteral("Uyarı"), ui::Icon::Warning}, this);
      k->setFocus();
    });
  connect(TXT_ISKUR_MeslekKodu_, &QLineEdit::textChanged, this, [this](const QString& t) {
    const QString ad = Module_Ortak::IskurMeslekTanimi(t.trimmed());
    TXT_ISKUR_MeslekTanimi_->setText(ad);
    TXT_ISKUR_MeslekTanimi_->setToolTip(ad);
    TXT_ISKUR_MeslekKodu_->setToolTip(t);
  });
  connect(TXT_BES_SIRKET_KODU_, &QLineEdit::textChanged, this, [this](const QString& t) {
    const QString ad = Module_Ortak::BesSirketAdi(int(MGenel::NullToCurrency(t).toDouble()));
    TXT_BES_SIRKET_ADI_->setText(ad);
    TXT_BES_SIRKET_ADI_->setToolTip(ad);
    TXT_BES_SIRKET_KODU_->setToolTip(t);
  });
  connect(cmdIskur, &QPushButton::clicked, this, [this] {
    TanimSecimiKaydi s;
    if (Tanimlar::KodSec(this, QStringLiteral("ISKUR_MeslekKodlari"), s)) TXT_ISKUR_MeslekKodu_->setText(s.SecilenKod);
  });
  connect(cmdBes, &QPushButton::clicked, this, [this] {
    TanimSecimiKaydi s;
    if (Tanimlar::KodSec(this, QStringLiteral("BES_Sirketleri"), s))
      TXT_BES_SIRKET_KODU_->setText(QString::number(int(MGenel::NullToCurrency(s.SecilenKod).toDouble())));
  });
  connect(W_Per_Sicil_Ise_Ilk_Giris_Tarihi_, &QLineEdit::editingFinished, this, &frmPersonelKayit::IlkGirisTarihiBirakildi);
  connect(W_Per_KidemTerfi_Tarihi_, &QLineEdit::editingFinished, this, [this] {
    if (!W_Per_KidemTerfi_Tarihi_->date()) W_Per_KidemTerfi_Tarihi_->setDate(W_Per_Sicil_Ise_Ilk_Giris_Tarihi_->date());
  });
  for (ui::MaskedDateEdit* k : {W_Per_FiiliTerfi_Tarihi_, W_Per_EmekliTerfi_Tarihi_})
    connect(k, &QLineEdit::editingFinished, this, [this, k] {
      if (k->isEmptyMask()) k->setDate(W_Per_Sicil_Ise_Ilk_Giris_Tarihi_->date());
    });
  connect(cmdSave, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cmdCikis, &QPushButton::clicked, this, &QWidget::close);
  connect(CMD_PERSONELARAMA_, &QPushButton::clicked, this, &frmPersonelKayit::AramaPaneliniAc);
}

void frmPersonelKayit::IlkGirisTarihiBirakildi() {
  const auto d = W_Per_Sicil_Ise_Ilk_Giris_Tarihi_->date();
  if (!d) return;
  if (!W_Per_KidemTerfi_Tarihi_->date()) W_Per_KidemTerfi_Tarihi_->setDate(d);
  if (W_Per_FiiliTerfi_Tarihi_->isEmptyMask()) W_Per_FiiliTerfi_Tarihi_->setDate(d);
  if (W_Per_EmekliTerfi_Tarihi_->isEmptyMask()) W_Per_EmekliTerfi_Tarihi_->setDate(d);
}

void frmPersonelKayit::COMBO_DOLDUR() {
  const Donem& donem = durum().donem;
  W_Per_Gorevi_->clear();
  W_Per_Gorevi_->addItem(QString());
  W_Per_Gorevi_->addItems(SabitListeleri::GorevKodlari(donem.SabitDb, donem.GorevGrubu));
  W_Per_Medeni_->clear();
  W_Per_Medeni_->addItems({QString(), QStringLiteral("Evli"), QStringLiteral("Bekar"), QStringLiteral("Dul"),
                           QStringLiteral("İndirimsiz"), QStringLiteral("Bekar(Boş)")});
  W_Per_Es_Durumu_->clear();
  W_Per_Es_Durumu_->addItems(QStringList{QString()} + Personel::EsDurumlari());
  W_Ucretli_Personel_->clear();
  W_Ucretli_Personel_->addItems({kNormalPersonelDurumu, QStringLiteral("1-Ücretli Memur"), QStringLiteral("2-Ücretli Per(Normal SSK)"),
                                 QStringLiteral("3-Ücretli Per(Emekli SSK)"),
                                 QStringLiteral("4-Sözleşmeli Memur(Sağlık Bakanlığı)"),
                                 QStringLiteral("5-Sözleşmeli Per(Normal SSK)"), QStringLiteral("6-Sözleşmeli Per(Emekli SSK)"),
                                 QStringLiteral("7-Sözleşmeli Personel(Geçici-SSK)"),
                                 QStringLiteral("8-Sözleşmeli Memur(Diğer)"), QStringLiteral("9-Kısmi Zamanlı Geçici Öğretici"),
                                 QStringLiteral("10-657 4/B Sözleşmeli Personel"), QStringLiteral("11-İŞKUR Geçici Personel")});
  W_Per_Sinifi_->clear();
  W_Per_Sinifi_->addItem(QString());
  W_Per_Sinifi_->addItems(SabitListeleri::TanimAciklamalari(donem.SabitDb, QStringLiteral("Sınıflar")));
  W_Per_Sendika_Adi_->clear();
  W_Per_Sendika_Adi_->addItem(QString());
  Personel::Motor::SendikaBilgileriOlustur(donem);
  W_Per_Sendika_Adi_->addItems(Personel::Motor::SendikaAdlari(donem));
  CMB_OzurluHukumlu_->clear();
  CMB_OzurluHukumlu_->addItems({QString(), QStringLiteral("Engelli Çalışan"), QStringLiteral("Eski Hükümlü")});
}

void frmPersonelKayit::SonrakiNumara() {
  txtPersonelNo_->setText(QString::number(Personel::SonrakiPersonelNo(durum().BordroDb)));
}

void frmPersonelKayit::Temizle() {
  // Every box of the person's two panels is emptied (the sex too), whatever its kind, so that
  // nothing of the person saved last stays for the next; then the starting values of a new person.
  for (QWidget* panel : {bilgiPaneli_, sicilPaneli_}) davranis_->clearFields(panel);
  W_Per_Sinifi_->setCurrentIndex(W_Per_Sinifi_->count() > 5 ? 5 : 0);
  W_Per_Es_Durumu_->setEnabled(false);
  TXT_BES_SIRKET_KODU_->setText(QStringLiteral("0"));
  TXT_BES_SIRKET_ADI_->clear();
  TXT_BES_SIRKET_ADI_->setToolTip(QString());
  TXT_ISKUR_MeslekTanimi_->setToolTip(QString());
  TXT_BES_ORANI_->setValue(0);
}

int frmPersonelKayit::Kaydet() {
  Personel::YeniPersonelBilgisi b;
  b.ad = txtPersonelAdi_->text();
  b.soyad = txtPersonelSoyadi_->text();
  if (b.ad.trimmed().isEmpty() || b.soyad.trimmed().isEmpty()) {
    ui::showMessage({Personel::kAdSoyadZorunlu, kTitle, ui::Icon::Warning}, this);
    txtPersonelAdi_->setFocus();
    return 0;
  }
  if (!W_per_nufus_cinsiyet_erkek_->isChecked() && !W_per_nufus_cinsiyet_kiz_->isChecked()) {
    ui::showMessage({Personel::kCinsiyetZorunlu, kTitle, ui::Icon::Warning}, this);
    W_per_nufus_cinsiyet_erkek_->setFocus();
    return 0;
  }
  if (sayi(W_Per_Derece_) > 20 || sayi(W_Per_K_Der_) > 20) {
    ui::showMessage({Personel::kDereceSiniri, QStringLiteral("Uyarı"), ui::Icon::Warning}, this);
    (sayi(W_Per_Derece_) > 20 ? W_Per_Derece_ : W_Per_K_Der_)->setFocus();
    return 0;
  }
  for (ui::MaskedDateEdit* t : {W_Per_Sicil_Ise_Ilk_Giris_Tarihi_, W_Per_Sicil_Kurulusa_Ilk_Giris_Tarihi_,
                                W_Per_KidemTerfi_Tarihi_, W_Per_FiiliTerfi_Tarihi_, W_Per_EmekliTerfi_Tarihi_,
                                txtSozlesmeBitisTarihi_})
    if (!t->passesLeaveTest()) {
      ui::showMessage({ui::MaskedDateEdit::kWrongDateText, ui::MaskedDateEdit::kWrongDateTitle}, this);
      t->setFocus();
      return 0;
    }
  for (ui::NumberEdit* n : {txtEkVergiMatrahi_, TXT_BES_ORANI_})
    if (!n->commit()) return 0;
  // Without the write right the typed data stays for a user who may save it.
  if (!davranis_->requireWriteRight()) return 0;

  b.gorev = W_Per_Gorevi_->currentText().trimmed();
  b.derece = sayi(W_Per_Derece_);
  b.kademe = sayi(W_Per_Kademe_);
  b.emekliDerece = sayi(W_Per_K_Der_);
  b.emekliKademe = sayi(W_Per_K_Kad_);
  b.kidemYili = sayi(W_Per_KidemYili_);
  b.kidemAy = MGenel::NullToCurrency(W_Per_KidemAy_->text()).toDouble();
  b.cocuk0_6 = sayi(W_Per_Cocuk_Sayisi_0_6_);
  b.cocuk7_18 = sayi(W_Per_Cocuk_Sayisi_7_18_);
  b.medeniHal = W_Per_Medeni_->currentText();
  b.esDurumu = qMax(0, W_Per_Es_Durumu_->currentIndex());
  b.ucretli = qMax(0, W_Ucretli_Personel_->currentIndex());
  b.sinifi = qMax(0, W_Per_Sinifi_->currentIndex());
  b.cinsiyet = W_per_nufus_cinsiyet_erkek_->isChecked() ? Personel::kErkek : Personel::kKadin;
  b.sendikaAdi = W_Per_Sendika_Adi_->currentText();
  b.sendikaNo = W_Per_Sendika_No_->text();
  b.ozurluHukumlu = qMax(0, CMB_OzurluHukumlu_->currentIndex());
  b.ekVergiMatrahi = txtEkVergiMatrahi_->amount().value_or(Para());
  b.lojmanTazminati = chkLojmanTazminatiVar_->isChecked();
  b.ilksan = chkIlksanKesintisi_->isChecked();
  b.vazifeHarpMalulu = CHK_VAZIFE_HARP_MALULU_->isChecked();
  b.besSirketi = sayi(TXT_BES_SIRKET_KODU_);
  b.besOrani = float(TXT_BES_ORANI_->value().value_or(0));
  b.tcKimlikNo = W_Per_Nufus_Mernis_No_->text().trimmed();
  b.vergiNo = W_Per_Nufus_Vergi_Kimlik_No_->text().trimmed();
  b.sskSicilNo = W_Per_SSK_Sicil_No_->text().trimmed();
  b.ilksanSicilNo = W_Per_Sicil_Ilksan_Sicil_No_->text().trimmed();
  b.emekliSicilNo = W_Per_Sicil_Emekli_Sicil_No_->text().trimmed();
  b.kurulusSicilNo = W_Per_Sicil_Kurulus_Sicil_No_->text().trimmed();
  b.mebsisNo = W_Per_Sicil_Mebsis_No_->text().trimmed();
  b.saymanlikKarti = W_Per_Sicil_Saymanlik_Per_Karti_->text().trimmed();
  b.bankaHesapNo = W_Per_Sicil_Banka_Hesap_No_->text().trimmed();
  b.bankaHesapNo1 = W_Per_Sicil_Banka_Hesap_No_1_->text().trimmed();
  b.dosyaNo = txtDosyaNo_->text().trimmed();
  b.saglikKarneNo = txtSaglikKarneNo_->text().trimmed();
  b.iskurMeslekKodu = TXT_ISKUR_MeslekKodu_->text();
  b.iseGiris = tarihDegeri(W_Per_Sicil_Ise_Ilk_Giris_Tarihi_).value_or(QDate());
  b.kurulusaGiris = tarihDegeri(W_Per_Sicil_Kurulusa_Ilk_Giris_Tarihi_).value_or(QDate());
  b.kidemTerfi = tarihDegeri(W_Per_KidemTerfi_Tarihi_).value_or(QDate());
  b.fiiliTerfi = tarihDegeri(W_Per_FiiliTerfi_Tarihi_).value_or(QDate());
  b.emekliTerfi = tarihDegeri(W_Per_EmekliTerfi_Tarihi_).value_or(QDate());
  b.sozlesmeBitis = tarihDegeri(txtSozlesmeBitisTarihi_).value_or(QDate());

  int no = 0;
  const bool tamam = Komut::Calistir(QStringLiteral("frmPersonelKayit:Personel_Update"), [&] {
    ui::BusyCursor bekle;
    no = Personel::YeniPersonelKaydet(durum().donem, b);
  }, Komut::HataDavranisi::Uyari, this);
  if (!tamam || no == 0) return 0;
  if (eklendi_) eklendi_(no, b.ad.trimmed(), b.soyad.trimmed());
  {
    ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    Temizle();
    Komut::Calistir(QStringLiteral("frmPersonelKayit:SonrakiNumara"), [this] { SonrakiNumara(); });
  }
  davranis_->setChanged(false);
  lblKayitNotu_->setText(Cakisma::KayitNotu(QStringLiteral("%1 %2, %3 numaralı personel olarak %4 ayına kaydedildi.")
                                                .arg(b.ad.trimmed(), b.soyad.trimmed())
                                                .arg(no)
                                                .arg(Module_Ortak::AyAdiGetir(durum().AktifAy)),
                                            {}));
  txtPersonelAdi_->setFocus();
  return no;
}

// ---- the search panel ------------------------------------------------------------------------------

void frmPersonelKayit::AramaPaneliniAc() {
  CMD_AKTAR_->setText(txtPersonelNo_->text() + QStringLiteral(" No'lu Personel Olarak Aktar"));
  ui::showPanel(FRA_ARAMA_, CMD_PERSONELARAMA_);
  TXT_ARANAN_TCKIMLIK_NO_->setFocus();
}

void frmPersonelKayit::Ara() {
  auto& s = SPR_ARAMA_->sheet();
  s.setMaxRows(0);
  const QString tc = TXT_ARANAN_TCKIMLIK_NO_->text().trimmed();
  if (!Personel::TcKimlikNoGecerli(tc)) {
    ui::showMessage({Personel::kTcKimlikHatali, QStringLiteral("Uyarı"), ui::Icon::Warning}, this);
    TXT_ARANAN_TCKIMLIK_NO_->setFocus();
    return;
  }
  Personel::AramaSonucu sonuc;
  const bool tamam = Komut::Calistir(QStringLiteral("frmPersonelKayit:CMD_ARA_Click"), [&] {
    ui::BusyCursor bekle;
    sonuc = Personel::TcKimlikNoAra(durum().donem, tc);
  }, Komut::HataDavranisi::Uyari, this);
  if (!tamam) return;
  mvx::grid::Sheet::UpdateBatch toplu(s);
  s.setMaxRows(int(sonuc.satirlar.size()));
  for (int i = 0; i < sonuc.satirlar.size(); ++i) {
    const Personel::AramaSatiri& a = sonuc.satirlar.at(i);
    s.setTexts(i + 1, 1, {QString::number(a.kurumNo), a.kurumAdi, QString::number(a.yil), a.adSoyad(),
                          QString::number(a.siraNo), a.ad, a.soyad});
  }
  s.setLocked(CellRange::all(), true);
  if (s.maxRows() >= 1) SPR_ARAMA_->setActiveCell(1, 1);
  if (!sonuc.okunamayanlar.isEmpty())
    ui::warning(QStringLiteral("Şu veritabanları okunamadığı için aramaya katılmadı:\n") +
                    sonuc.okunamayanlar.join(u'\n'),
                QStringLiteral("Uyarı"), this);
}

bool frmPersonelKayit::Aktar() {
  if (!davranis_->requireWriteRight()) return false;
  const auto& s = SPR_ARAMA_->sheet();
  const int r = SPR_ARAMA_->activeRow();
  if (r < 1 || r > s.maxRows()) {
    ui::warning(QStringLiteral("Lütfen aktarılacak personeli listeden seçiniz."), QStringLiteral("Uyarı"), this);
    return false;
  }
  Personel::AramaSatiri a;
  a.kurumNo = int(s.number(r, 1));
  a.kurumAdi = s.text(r, 2);
  a.yil = int(s.number(r, 3));
  a.siraNo = int(s.number(r, 5));
  a.ad = s.text(r, 6);
  a.soyad = s.text(r, 7);
  std::optional<Personel::KopyaSonucu> sonuc;
  const bool tamam = Komut::Calistir(QStringLiteral("frmPersonelKayit:CMD_AKTAR_Click"), [&] {
    ui::BusyCursor bekle;
    sonuc = Personel::PersonelKopyala(durum().donem, a, TXT_ARANAN_TCKIMLIK_NO_->text());
  }, Komut::HataDavranisi::Uyari, this);
  if (!tamam) return false;
  if (!sonuc) {
    ui::warning(QStringLiteral("Seçilen personelin kaydı artık bulunamıyor; aktarma yapılmadı."), QStringLiteral("Uyarı"),
                this);
    return false;
  }
  if (eklendi_) eklendi_(sonuc->siraNo, sonuc->ad, sonuc->soyad);
  ui::info(QStringLiteral("%1 %2, %3 numaralı personel olarak aktarıldı.").arg(sonuc->ad, sonuc->soyad).arg(sonuc->siraNo),
           QStringLiteral("Bilgi"), this);
  davranis_->setChanged(false);
  FRA_ARAMA_->hide();
  accept();
  return true;
}
