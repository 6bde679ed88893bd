#include "extralessons/ekran/EkDersEkranOrtak.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/LetterTabBar.h"

namespace EkDersEkrani {

KisiSuzgeci::KisiSuzgeci(bool gorevYeri, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("KisiSuzgeci"));
  auto* dikey = new QVBoxLayout(this);
  dikey->setContentsMargins(0, 0, 0, 0);
  TabStrip1 = new mvx::ui::LetterTabBar(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  dikey->addWidget(TabStrip1);
  setMinimumWidth(TabStrip1->sizeHint().width() + 8);
  auto* satir = new QHBoxLayout;
  dikey->addLayout(satir);
  auto* lNo = new QLabel(QStringLiteral("No"), this);
  TXT_NO = new QLineEdit(this);
  TXT_NO->setObjectName(QStringLiteral("TXT_NO"));
  TXT_NO->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), TXT_NO));
  TXT_NO->setMaximumWidth(TXT_NO->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
  TXT_NO->setAlignment(Qt::AlignRight);
  lNo->setBuddy(TXT_NO);
  auto* lAd = new QLabel(QStringLiteral("Adı Soyadı"), this);
  TXT_ADSOYAD = new QLineEdit(this);
  TXT_ADSOYAD->setObjectName(QStringLiteral("TXT_ADSOYAD"));
  TXT_ADSOYAD->setMaxLength(60);
  lAd->setBuddy(TXT_ADSOYAD);
  auto* lTur = new QLabel(QStringLiteral(" Personel Türü"), this);
  CMB_PERSONEL_TURU = new QComboBox(this);
  CMB_PERSONEL_TURU->setObjectName(QStringLiteral("CMB_PERSONEL_TURU"));
  CMB_PERSONEL_TURU->addItems({QStringLiteral("Tüm Personel"), QStringLiteral("Normal Memur"),
                               QStringLiteral("SGK'lı Personel"), QStringLiteral("SGK'lı Ücretli"),
                               QStringLiteral("SGK'lı Sözleşmeli")});
  lTur->setBuddy(CMB_PERSONEL_TURU);
  satir->addWidget(lNo);
  satir->addWidget(TXT_NO);
  satir->addWidget(lAd);
  satir->addWidget(TXT_ADSOYAD, 1);
  satir->addWidget(lTur);
  satir->addWidget(CMB_PERSONEL_TURU);
  if (gorevYeri) {
    auto* lYer = new QLabel(QStringLiteral("Görev Yeri"), this);
    CMB_GOREV_YERI = new QComboBox(this);
    CMB_GOREV_YERI->setObjectName(QStringLiteral("CMB_GOREV_YERI"));
    CMB_GOREV_YERI->setMinimumContentsLength(16);
    lYer->setBuddy(CMB_GOREV_YERI);
    satir->addWidget(lYer);
    satir->addWidget(CMB_GOREV_YERI);
    connect(CMB_GOREV_YERI, &QComboBox::activated, this, &KisiSuzgeci::bildir);
  }
  connect(TabStrip1, &mvx::ui::LetterTabBar::letterChosen, this, [this] {
    const bool y = yukleniyor_;
    yukleniyor_ = true;
    TXT_NO->clear();
    TXT_ADSOYAD->clear();
    yukleniyor_ = y;
    bildir();
  });
  connect(TXT_NO, &QLineEdit::textChanged, this, &KisiSuzgeci::bildir);
  connect(TXT_ADSOYAD, &QLineEdit::textChanged, this, &KisiSuzgeci::bildir);
  connect(CMB_PERSONEL_TURU, &QComboBox::activated, this, &KisiSuzgeci::bildir);
}

void KisiSuzgeci::bildir() {
  if (!yukleniyor_) emit degisti();
}

Module_EkDers::PersonelFiltresi KisiSuzgeci::filtre() const {
  Module_EkDers::PersonelFiltresi f;
  f.Harf = TabStrip1->currentLetter();
  if (f.Harf.isEmpty()) f.Harf = QStringLiteral("*");
  f.No = TXT_NO->text();
  f.AdSoyad = TXT_ADSOYAD->text();
  f.PersonelTuruSecimi = CMB_PERSONEL_TURU->currentIndex();
  if (CMB_GOREV_YERI) f.GorevYeri = CMB_GOREV_YERI->currentText();
  return f;
}

void KisiSuzgeci::sadeMenu() {
  CMB_PERSONEL_TURU->setCurrentIndex(2);
  CMB_PERSONEL_TURU->setEnabled(false);
}

void KisiSuzgeci::gorevYerleriniDoldur(const QStringList& yerler) {
  if (!CMB_GOREV_YERI) return;
  CMB_GOREV_YERI->clear();
  CMB_GOREV_YERI->addItem(QString());
  CMB_GOREV_YERI->addItems(yerler);
}

QWidget* IsaretResimleri(QWidget* sahip, mvx::grid::GridView* izgara, int sutun, const QString& secAd,
                         const QString& kaldirAd) {
  auto* yigin = new QStackedWidget(sahip);
  yigin->setObjectName(secAd + QStringLiteral("_Yigin"));
  auto* sec = new QToolButton(yigin);
  sec->setObjectName(secAd);
  sec->setText(QStringLiteral("Tümü İşaretli"));
  sec->setToolTip(QStringLiteral("Tümünü işaretle"));
  auto* kaldir = new QToolButton(yigin);
  kaldir->setObjectName(kaldirAd);
  kaldir->setText(QStringLiteral("Tümü İşaretsiz"));
  kaldir->setToolTip(QStringLiteral("Tüm işaretleri kaldır"));
  yigin->addWidget(sec);
  yigin->addWidget(kaldir);
  const auto hepsi = [izgara, sutun](bool isaret) {
    mvx::grid::Sheet& s = izgara->sheet();
    mvx::grid::Sheet::UpdateBatch toplu(s);
    for (int r = 1; r <= s.maxRows(); ++r) s.setTicked(r, sutun, isaret);
  };
  QObject::connect(sec, &QToolButton::clicked, yigin, [=] {
    hepsi(true);
    yigin->setCurrentWidget(kaldir);
  });
  QObject::connect(kaldir, &QToolButton::clicked, yigin, [=] {
    hepsi(false);
    yigin->setCurrentWidget(sec);
  });
  return yigin;
}

QString AyBasligi(int ay, const QDate& bas, const QDate& bit) {
  const QString f = QStringLiteral("dd.MM.yyyy");
  return Module_Ortak::AyAdiGetir(ay) + QStringLiteral(" ( ") + bas.toString(f) + QStringLiteral(" - ") +
         bit.toString(f) + QStringLiteral(" )");
}

QString Tutar(const Para& p) { return MGenel::FormatAmount2(QVariant::fromValue(p)); }

Para TutarOku(const QString& metin) { return MGenel::NullToCurrency(metin); }

QString PersonelTuruAdi(int tur) { return Module_Ortak::PersonelTuruAdi(tur); }

bool SadeMenuden(const QWidget* sahip) { return sahip && sahip->objectName() == QLatin1String("ANA_FORM"); }

}  // namespace EkDersEkrani
