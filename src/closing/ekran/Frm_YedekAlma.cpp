/*
 * Puts nine slot buttons onto the shared backup form and turns a click on one into a finished
 * archive. The click collects the institution, period and kind into a request, lets the base class
 * run the backup on its worker while this call waits, and then copies the archive to the removable
 * medium if that one is chosen. The controls are locked before the work starts, so the failure
 * path and the success path both have to unlock them and refill the list.
 */
#include "closing/ekran/Frm_YedekAlma.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "closing/YedekAlma.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/WindowPlacement.h"

using Yedek::Tur;

namespace {

// The calendar month worked, which names the month-end backup: a difference period's is the month
// it belongs to (else the month of the working date, as when its database is closed).
int calisilanAy(const Donem& d) {
  if (d.Ay >= 1 && d.Ay <= 12) return d.Ay;
  try {
    if (d.BordroDb.isOpen()) return TakvimAyi(d);
  } catch (const std::exception&) {
    // the month of the working date below
  }
  // With Ay = 13, a closed database and a working date of 15 March the result is 3; 0 means that
  // no month could be found.
  return d.CalismaTarihi.isValid() ? d.CalismaTarihi.month() : 0;
}

}  // namespace

Frm_YedekAlma::Frm_YedekAlma(const EkranIstegi& istek, QWidget* parent) : YedekFormu(istek, false, parent) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("BİLGİLERİN YEDEKLENMESİ")));

  auto* f2 = new QVBoxLayout(Frame2_);
  for (int i = 0; i < 9; ++i) {
    cmdYedekAl_[i] = new QPushButton(Yedek::SlotBasliklari()[i].trimmed(), Frame2_);
    cmdYedekAl_[i]->setObjectName(QStringLiteral("cmdYedekAl_%1").arg(i));
    cmdYedekAl_[i]->setAutoDefault(false);
    f2->addWidget(cmdYedekAl_[i]);
    // The index is captured by value, so a button keeps its own slot after the loop has moved on.
    connect(cmdYedekAl_[i], &QPushButton::clicked, this, [this, i] { cmdYedekAl_Click(i); });
  }
  f2->addSpacing(8);
  f2->addWidget(fpBtn0_);
  f2->addStretch(1);

  auto* ust = new QHBoxLayout;
  ust->addWidget(Frame5_, 2);
  ust->addWidget(Frame6_, 1);
  auto* sol = new QVBoxLayout;
  sol->addLayout(ust);
  sol->addWidget(Frame1_, 1);
  auto* ana = new QHBoxLayout(this);
  ana->addLayout(sol, 1);
  ana->addWidget(Frame2_);

  // Comes after the layout because it selects medium and kind, may show a warning and fills the
  // list.
  acilistaHazirla();
  resize(760, 440);
  davranis_->centerOverMainWindow();
  cmdYedekAl_[0]->setFocus();
}

Frm_YedekAlma::~Frm_YedekAlma() = default;

void Frm_YedekAlma::done(int r) {
  // Leaving reopens the databases the program works on.
  if (!kapandi_) {
    // Set before the reopening, so a second pass through done does not open the databases again.
    kapandi_ = true;
    genelmodule::OpenBordroDb();
    genelmodule::OpenSabitDb();
  }
  QDialog::done(r);
}

void Frm_YedekAlma::cmdYedekAl_Click(int indeks) {
  // A click that arrives during a run is dropped, and so is one before a kind is set; the range
  // matches the nine buttons, as the method can also be called directly.
  if (mesgul_ || !tur_ || indeks < 0 || indeks > 8) return;
  if (!yazmaHakkiVar()) return;
  const Durum& d = durum();
  Yedek::YedekIstegi istek;
  istek.programYolu = d.ProgramYolu;
  istek.kurumNo = d.AktifKurumNo;
  istek.kurumKimligi = d.donem.KurumKimligi;
  istek.kurumAdi = d.AktifKurumAdi;
  // Text that is not a number gives year 0.
  istek.calismaYili = d.CalismaYili.trimmed().toInt();
  istek.calismaAyi = calisilanAy(d.donem);
  istek.tur = *tur_;
  istek.slot = indeks;
  istek.simdi = QDateTime::currentDateTime();
  const QString ad = Yedek::BuildBackupName(istek.tur, istek.kurumNo, indeks, istek.calismaAyi, istek.calismaYili);
  Lbl_Gun_->setText(ad);
  backupName_ = ad + QStringLiteral(".ZIP");
  EnableControls(false);

  Yedek::YedekSonucu sonuc;
  QString hata;
  try {
    // The lambda may hold istek, sonuc and this by reference because the call returns after the
    // work has ended. Progress and cancel pass through yuzde_ and iptal_, and the question is
    // carried to the interface thread by sorEvetHayir.
    arkaPlandaCalistir([&] {
      Yedek::YedekGeriBildirimi g;
      g.ilerleme = [this](int y) { yuzde_.store(y); };
      g.iptal = [this] { return iptal_.load(); };
      g.sor = [this](const QString& soru) { return sorEvetHayir(soru); };
      sonuc = Yedek::YedekAl(istek, g);
    });
  } catch (const Yedek::YedekHatasi& e) {
    hata = e.mesaj();
  } catch (const std::exception& e) {
    hata = QStringLiteral("Yedek alınamadı: %1").arg(QString::fromLocal8Bit(e.what()));
  }
  if (!hata.isEmpty()) {
    EnableControls(true);
    mvx::ui::showMessage({hata, windowTitle(), mvx::ui::Icon::Critical, mvx::ui::Buttons::Ok,
                          mvx::ui::Answer::Ok},
                         this);
    FindPrevBackups();
    return;
  }
  // Stays true for a disk backup, so the closing message then has no line about the medium.
  bool ortamaYazildi = true;
  if (sonuc.alindi && ortam_ == Ortam::Disket) {
    Frame3_->hide();
    // EnableControls(false) disabled this frame along with hiding it, so it is enabled again
    // before it is shown.
    frameDisketDurum_->setEnabled(true);
    pbDisketDurum_->setValue(0);
    mvx::ui::showPanel(frameDisketDurum_, Frame2_);
    // arkaPlandaCalistir has already cleared the flag. It is raised again because the copy is
    // called directly from here, and Esc or closing must stay refused until it returns.
    mesgul_ = true;
    YedekEkrani::DisketSorulari sorular(this, lblDisketNo_, pbDisketDurum_);
    const QString ortam = YedekEkrani::OrtamKlasoru(durum().AktifKullanici);
    ortamaYazildi = Yedek::CopyToDiskettes(sonuc.arsiv, geciciKlasor(), ortam, sorular);
    mesgul_ = false;
  }
  EnableControls(true);
  FindPrevBackups();
  // A run that ended without an archive and without an error, such as a cancelled one, closes
  // without a message.
  if (sonuc.alindi)
    mvx::ui::info(Yedek::YedekAlindiMetni(sonuc) +
                      (ortamaYazildi ? QString() : QStringLiteral("\nYedek ortama aktarılmadı; arşiv bu klasörde kaldı.")),
                  windowTitle(), this);
}
