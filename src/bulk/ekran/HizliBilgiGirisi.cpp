#include "bulk/ekran/HizliBilgiGirisi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

#include "bulk/ekran/TopluEkranOrtak.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/ekran/CakismaSorusu.h"
#include "common/ekran/Komut.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NumberEdit.h"
#include "shell/AyDegisimi.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;

namespace {

QString baslik(HizliGiris::Tur tur) {
  switch (tur) {
    case HizliGiris::Tur::Sicil: return QStringLiteral("TOPLU SİCİL NUMARALARI İŞLEME");
    case HizliGiris::Tur::EkOdeme: return QStringLiteral("TOPLU EK ÖDEME GİRİŞİ");
    case HizliGiris::Tur::SabitEkOdeme: break;
  }
  return QStringLiteral("TOPLU SABİT EK ÖDEME GİRİŞİ");
}

QString ad(HizliGiris::Tur tur) {
  switch (tur) {
    case HizliGiris::Tur::Sicil: return Form_Hizli_Bilgi_Girisi::kAd;
    case HizliGiris::Tur::EkOdeme: return Form_Hizli_Bilgi_Girisi_EkOdeme::kAd;
    case HizliGiris::Tur::SabitEkOdeme: break;
  }
  return Frm_Hizli_SabitEkOdeme_Girisi::kAd;
}

}  // namespace

HizliBilgiGirisi::HizliBilgiGirisi(const EkranIstegi& istek, HizliGiris::Tur tur, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), tur_(tur),
      alan_(tur == HizliGiris::Tur::Sicil ? HizliGiris::SicilAlanlari()[0] : HizliGiris::TutarAlani(tur)), tablo_(0, sIlk) {
  setObjectName(ad(tur));
  Kabuk::AyaBagli(this);
  setWindowTitle(genelmodule::FormCaption(baslik(tur)));

  auto* fraPersonel = new QGroupBox(QStringLiteral("Personeller"), this);
  fraPersonel->setObjectName(QStringLiteral("fraPersonel"));
  Sp_Personel_ = new mvx::grid::GridView(fraPersonel);
  Sp_Personel_->setObjectName(QStringLiteral("Sp_Personel"));
  Sp_Personel_->setVisibleRowsHint(16);
  Sp_Personel_->setSheet(&tablo_);
  (new QVBoxLayout(fraPersonel))->addWidget(Sp_Personel_);
  TopluEkran::Basliklar(tablo_, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                                 alan_.baslik, QString()});
  tablo_.setFormat(CellRange::column(sNo), CellFormat::integer());
  tablo_.setLocked(CellRange::columns(sNo, sGorev), true);
  tablo_.setColHidden(sIlk, true);  // the value as listed: a save writes only what changed
  const int degerGenisligi = tur == HizliGiris::Tur::Sicil ? 30 : 16;
  tablo_.setColWidth(sNo, 6);
  tablo_.setColWidth(sAdSoyad, 24);
  tablo_.setColWidth(sGorev, 18);
  tablo_.setColWidth(sDeger, degerGenisligi);
  Sp_Personel_->setMinimumWidth(fontMetrics().averageCharWidth() * (6 + 24 + 18 + degerGenisligi + 6));

  auto* sag = new QVBoxLayout;
  if (tur == HizliGiris::Tur::Sicil) {
    auto* fraBilgi = new QGroupBox(QStringLiteral("Girişi Yapılacak Bilgi Seçimi"), this);
    fraBilgi->setObjectName(QStringLiteral("fraBilgiSecimi"));
    auto* bd = new QVBoxLayout(fraBilgi);
    for (int i = 0; i < 10; ++i) {
      Opt_Info[i] = new QRadioButton(HizliGiris::SicilAlanlari()[size_t(i)].baslik, fraBilgi);
      Opt_Info[i]->setObjectName(QStringLiteral("Opt_Info_%1").arg(i));
      bd->addWidget(Opt_Info[i], 0, Qt::AlignLeft);
      connect(Opt_Info[i], &QRadioButton::clicked, this, [this, i] { bilgiSec(i); });
    }
    Opt_Info[0]->setChecked(true);
    sag->addWidget(fraBilgi);
  } else if (tur == HizliGiris::Tur::EkOdeme) {
    auto* dikkat = new QGroupBox(QStringLiteral("Dikkat"), this);
    dikkat->setObjectName(QStringLiteral("fraDikkat"));
    dikkat->setMaximumWidth(fontMetrics().averageCharWidth() * 48);
    auto* dd = new QVBoxLayout(dikkat);
    const char16_t* notlar[4] = {
        u"Ekranda sadece başka bir ödeme yapıldığı için EK Ödeme alamayan personeller görünmektedir.",
        u"Ancak bazı personellerin aldığı ödemeler, Ek ödemelerin altında kaldığında, dönem dönem aradaki farkların "
        u"personele verilmesi için burası kullanılır.",
        u"Buraya girdiğiniz Ek Ödeme Tutarı (Eksik kalan fark tutarı), maaş hesaplamasında personelin hesabına geçer.",
        u"Buraya girilen tutarlar, Ay Aktarımında, bir sonraki aya aktarılmaz."};
    for (int i = 0; i < 4; ++i) {
      auto* l = new QLabel(QString::fromUtf16(notlar[i]), dikkat);
      l->setObjectName(QStringLiteral("lblNot%1").arg(i + 1));
      l->setWordWrap(true);
      dd->addWidget(l);
    }
    sag->addWidget(dikkat);
  } else {
    chkAyrilanlar = new QCheckBox(QStringLiteral("İşten Ayrılan Personeller Gözükmesin"), this);
    chkAyrilanlar->setObjectName(QStringLiteral("chkAyrilanlar"));
    sag->addWidget(chkAyrilanlar);
    connect(chkAyrilanlar, &QCheckBox::clicked, this, &HizliBilgiGirisi::Listele);
  }
  sag->addStretch(1);
  if (tur != HizliGiris::Tur::Sicil) {
    // A text cell read at the save in the regional form: a "." that is no thousands mark ("12.5")
    // is refused there, never read as 125.
    tablo_.setFormat(CellRange::column(sDeger), CellFormat::edit(20).aligned(Qt::AlignRight | Qt::AlignVCenter));
    // A header click sorts every row by that column.
    connect(Sp_Personel_, &mvx::grid::GridView::cellClicked, this, [this](int col, int row) {
      if (row == 0 && col >= sNo && col <= sDeger) tablo_.sortRows({{col, Qt::AscendingOrder}});
    });
  }

  auto* kayit = new QPushButton(QStringLiteral("Ka&yıt"), this);
  kayit->setObjectName(QStringLiteral("CmdSave"));
  auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
  cikis->setObjectName(QStringLiteral("CmdExit"));
  for (QPushButton* b : {kayit, cikis}) b->setAutoDefault(false);
  sag->addWidget(kayit);
  sag->addWidget(cikis);

  auto* duzen = new QHBoxLayout(this);
  duzen->addWidget(fraPersonel, 1);
  duzen->addLayout(sag);

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setWriteRight(haklar_.yazma);
  davranis->setFocusColourEnabled(true);
  davranis->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  connect(kayit, &QPushButton::clicked, this, &HizliBilgiGirisi::CmdSave_Click);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);
  Listele();
  davranis->centerOverMainWindow();
}

HizliBilgiGirisi::~HizliBilgiGirisi() = default;

void HizliBilgiGirisi::bilgiSec(int secenek) {
  if (tur_ != HizliGiris::Tur::Sicil || secenek < 0 || secenek > 9) return;
  Opt_Info[secenek]->setChecked(true);
  alan_ = HizliGiris::SicilAlanlari()[size_t(secenek)];
  tablo_.setText(0, sDeger, alan_.baslik);
  Listele();
}

void HizliBilgiGirisi::Listele() {
  QList<HizliGiris::Satir> satirlar;
  if (!Komut::Calistir(objectName() + QStringLiteral(":Form_Load"),
                       [&] { satirlar = HizliGiris::Listele(durum().donem, tur_, alan_); }, Komut::HataDavranisi::Uyari,
                       this))
    return;
  const bool ayrilanlarGizli = chkAyrilanlar && chkAyrilanlar->isChecked();
  mvx::grid::Sheet::UpdateBatch toplu(tablo_);
  tablo_.setMaxRows(0);
  if (tur_ == HizliGiris::Tur::Sicil) tablo_.setFormat(CellRange::column(sDeger), CellFormat::edit(HizliGiris::GirisUzunlugu(alan_)));
  for (const HizliGiris::Satir& s : satirlar) {
    if (ayrilanlarGizli && s.ayrilmis) continue;
    const int r = tablo_.appendRow();
    tablo_.setTexts(r, sNo, {QString::number(s.no), s.adSoyad, s.gorev, s.deger, s.deger});
  }
}

void HizliBilgiGirisi::CmdSave_Click() {
  if (!haklar_.yazma) return TopluEkran::YetkiYok(this);
  QList<HizliGiris::Degisiklik> degisiklikler;
  for (int r = 1; r <= tablo_.maxRows(); ++r) {
    const QString deger = tablo_.text(r, sDeger);
    if (deger == tablo_.text(r, sIlk)) continue;
    HizliGiris::Degisiklik d;
    d.no = qint32(tablo_.text(r, sNo).toInt());
    d.adSoyad = tablo_.text(r, sAdSoyad);
    if (tur_ == HizliGiris::Tur::Sicil) {
      d.deger = deger;
    } else {
      // An amount in the regional form; anything else is told before anything is written.
      const auto okunan = mvx::ui::NumberEdit::read(deger, 2, 0, 999999999999.99);
      using R = mvx::ui::NumberEdit::Reading;
      if (okunan.reading != R::Empty && okunan.reading != R::Valid) {
        mvx::ui::warning(QStringLiteral("%1 numaralı personelin tutarı okunamadı: \"%2\". %3")
                             .arg(d.no)
                             .arg(deger, okunan.reading == R::Misread ? mvx::ui::NumberEdit::kMisreadText
                                                                      : mvx::ui::NumberEdit::kInvalidText),
                         QStringLiteral("Uyarı"), this);
        Sp_Personel_->setActiveCell(r, sDeger);
        return;
      }
      d.deger = Para::fromDoubleBankers(okunan.reading == R::Valid ? okunan.value : 0).toDouble();
    }
    degisiklikler << d;
  }
  if (degisiklikler.isEmpty()) return;
  HizliGiris::KayitSonucu sonuc;
  {
    mvx::ui::BusyCursor kum;
    if (!Komut::Calistir(objectName() + QStringLiteral(":CmdSave_Click"),
                         [&] { sonuc = HizliGiris::Kaydet(durum().donem, alan_, degisiklikler); },
                         Komut::HataDavranisi::Uyari, this))
      return;
  }
  // What is saved is the new starting point; a row passed over keeps what was typed.
  QSet<qint32> yazilmayan;
  for (const QString& k : sonuc.yazilamayanlar) yazilmayan.insert(qint32(k.section(u' ', 0, 0).toInt()));
  for (int r = 1; r <= tablo_.maxRows(); ++r)
    if (!yazilmayan.contains(qint32(tablo_.text(r, sNo).toInt()))) tablo_.setText(r, sIlk, tablo_.text(r, sDeger));
  Cakisma::KayitNotuGoster(this, windowTitle(),
                           QStringLiteral("%1 personelin %2 bilgisi kaydedildi.")
                               .arg(sonuc.yazilan)
                               .arg(alan_.baslik.trimmed()),
                           sonuc.yazilamayanlar);
}
