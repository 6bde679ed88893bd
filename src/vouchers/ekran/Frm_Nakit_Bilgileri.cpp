/*
 * Shows the voucher constants of one month in two frames and writes them back to that month. The
 * table NakitBilgileri::Alanlar drives the form: a field's position there is its index in kutular_
 * and in the values read and saved. The constructor builds the boxes, sets up the form behaviour,
 * loads the values and only then starts tracking changes. Kaydet serves the button and the save
 * handler alike and refreshes the general parameters when the saved month is still the active one.
 */
#include "vouchers/ekran/Frm_Nakit_Bilgileri.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/durum/ProgramDonemi.h"
#include "common/Hata.h"
#include "common/ekran/Komut.h"
#include "engine/ClsGenelParametreler.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "vouchers/ekran/EkranOrtak.h"
#include "shell/AyDegisimi.h"

using namespace EkranOrtak;

// The period is copied into donem_, so a later save goes to the month that was loaded even if the
// active month has changed since.
Frm_Nakit_Bilgileri::Frm_Nakit_Bilgileri(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar), donem_(durum().donem) {
  setObjectName(QStringLiteral("Frm_Nakit_Bilgileri"));
  setWindowTitle(QStringLiteral("Nakit Fişi Bilgileri"));
  QGroupBox* nakit = Cerceve(this, QStringLiteral("Frame38"), QStringLiteral("Nakit Fişi Bilgileri"));
  QGroupBox* saymanlik = Cerceve(this, QStringLiteral("FraSaymanlikBil"), QStringLiteral("Saymanlık Bilgileri"));
  auto* g1 = new QGridLayout(nakit);
  auto* g2 = new QGridLayout(saymanlik);
  const auto& alanlar = NakitBilgileri::Alanlar();
  for (int i = 0; i < NakitBilgileri::kAlanSayisi; ++i) {
    const NakitBilgileri::Alan& a = alanlar[size_t(i)];
    // The first eight fields go to the first frame and the rest to the second, where the rows
    // start again at 0: field 10 is in row 2.
    QWidget* c = i < 8 ? nakit : saymanlik;
    QLineEdit* k = Metin(c, QString::fromLatin1(a.kutu), a.uzunluk);
    // The width follows the field's length up to 40 letters: a length of 10 gives room for 10, a
    // length of 60 for 40.
    k->setMinimumWidth(k->fontMetrics().horizontalAdvance(QLatin1Char('x')) * std::min(a.uzunluk, 40));
    EtiketliSatir(i < 8 ? g1 : g2, i < 8 ? i : i - 8, 0, QString::fromUtf8(a.etiket), k);
    kutular_[size_t(i)] = k;
  }
  QPushButton* kaydet = Dugme(this, QStringLiteral("cmdKaydet"), QStringLiteral("Ka&yıt (F2)"));
  QPushButton* cikis = Dugme(this, QStringLiteral("cmdCikis"), QStringLiteral("&Çıkış (ESC)"));
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  dugmeler->addWidget(kaydet);
  dugmeler->addWidget(cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(nakit);
  ana->addWidget(saymanlik);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  Kabuk::AyaBagli(this);  // it shows and saves the working month
  davranis_->bindKey(QKeyCombination(Qt::Key_F2), kaydet);
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  davranis_->setFocusColourEnabled(true);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  // Hands on the result of Kaydet, so the form behaviour learns whether the save succeeded.
  davranis_->setSaveHandler([this] { return Kaydet(); });
  davranis_->centerOverMainWindow();
  connect(kaydet, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);

  {
    // The guard lives for this block alone, so it is gone before trackAllChanges runs.
    mvx::ui::FormBehavior::LoadingGuard y(*davranis_);
    Komut::Calistir(QStringLiteral("Frm_Nakit_Bilgileri:Form_Load"), [this] {
      // With no constants for the month, the boxes stay as they were created.
      if (const auto d = NakitBilgileri::Oku(donem_.BordroDb, donem_.Ay))
        for (int i = 0; i < NakitBilgileri::kAlanSayisi; ++i) kutular_[size_t(i)]->setText((*d)[size_t(i)]);
    }, Komut::HataDavranisi::Uyari, this);
  }
  // Comes after the load, so the loaded texts are the starting point for changes.
  davranis_->trackAllChanges();
}

// Returns false when the right is missing or the write fails; the form then still counts as
// changed and the typed values stay in the boxes.
bool Frm_Nakit_Bilgileri::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  NakitBilgileri::Degerler d;
  for (int i = 0; i < NakitBilgileri::kAlanSayisi; ++i) d[size_t(i)] = kutular_[size_t(i)]->text();
  const bool tamam = Komut::Calistir(QStringLiteral("Frm_Nakit_Bilgileri:Kaydet"), [&] {
    NakitBilgileri::Kaydet(donem_.BordroDb, donem_.Ay, d);
  }, Komut::HataDavranisi::Uyari, this);
  if (!tamam) return false;
  davranis_->setChanged(false);
  // The general parameters of the month in force see the new values at once.
  const Donem& p = durum().donem;
  // Both the month and the database file must match, since the same month number can occur in
  // another file. If month 3 was loaded and month 4 is now active, the refresh is left out.
  if (p.Ay == donem_.Ay && p.BordroDb.filePath() == donem_.BordroDb.filePath())
    Komut::Calistir(QStringLiteral("Frm_Nakit_Bilgileri:GenelParametreler"), [&] {
      // A new parameter object is built after the save and replaces the one in force. A failure
      // here does not change the result, because the values are already stored.
      ProgramDonemi::GenelParametrelerAyarla(std::make_shared<const ClsGenelParametreler>(p.BordroDb, p.Ay));
    }, Komut::HataDavranisi::Uyari, this);
  return true;
}
