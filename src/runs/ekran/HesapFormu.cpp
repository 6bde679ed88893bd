/*
 * Carries the run screens from the ticked persons to a finished calculation or cancellation. Both
 * paths first read the database and ask the user on the window's thread, then hand the work to
 * `calistirici_`, whose closing step shows the outcome. The period, the request and the person
 * lists are copied into the work, so later changes on the screen do not reach it. A screen has to
 * call cikisDugmesi before it starts either path, because the runner is created there.
 */
#include "runs/ekran/HesapFormu.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <memory>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "runs/HesapSonuclari.h"

namespace HesapEkrani {

QString SilmeBitti(qint64 silinen, const QString& baslangic) {
  return baslangic + QStringLiteral("\nSilinen Hesap Sayısı: ") + QString::number(silinen);
}

QString SilmeSorusu(const QString& soru, qint64 silinecek) {
  return soru + QStringLiteral("\nSilinecek hesap sayısı: ") + QString::number(silinecek);
}

// Names at most 30 persons so that the box stays readable: with 35 ticked it lists 30 and ends
// with "... ve 5 personel daha".
QString SilmeSorusu(const QString& soru, qint64 silinecek, const QStringList& kisiler) {
  QString metin = SilmeSorusu(soru, silinecek);
  if (kisiler.isEmpty()) return metin;
  constexpr int kEnCok = 30;
  metin += QStringLiteral("\n\nİşaretli personeller:\n") + kisiler.mid(0, kEnCok).join(u'\n');
  if (kisiler.size() > kEnCok) metin += QStringLiteral("\n... ve %1 personel daha").arg(kisiler.size() - kEnCok);
  return metin;
}

QString SilmeBitti(qint64 silinen, const QString& baslangic, const QStringList& gecilenler) {
  QString metin = SilmeBitti(silinen, baslangic);
  if (!gecilenler.isEmpty())
    metin += QStringLiteral("\n\nNumaraları liste hazırlandıktan sonra başka bir kullanıcının işlemiyle değiştiği için "
                            "hesapları silinmeyenler (liste yeniden okunmalı):\n") +
             gecilenler.join(u'\n');
  return metin;
}

HesapFormu::HesapFormu(const EkranIstegi& istek, const QString& formAdi, const QString& baslik,
                       Hesaplama::HesapTuru tur, const KisiSecimiAdlari& adlar, bool kurumCubugu, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip),
      haklar_(istek.haklar),
      tur_(tur),
      komutlar_(this),
      acici_(this, istek.haklar, formAdi) {
  // sonucAc passes this object name on as the opener's form name, so it has to stay the name the
  // screen was built with.
  setObjectName(formAdi);
  setWindowTitle(genelmodule::FormCaption(baslik));
  kisiler_ = new KisiSecimi(this, adlar);
  ilerleme_ = new IlerlemeCercevesi(kurumCubugu, this);
  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  // Esc goes to the open items panel first, then to the exit button. Clicking that button rather
  // than closing means Esc during a run stops the run and leaves the window open.
  davranis_->setEscapeHandler([this] {
    if (kalemler_ && kalemler_->acik()) {
      kalemler_->kapat();
    } else if (cikis_) {
      cikis_->click();
    } else {
      close();
    }
  });
}

// The work on the thread writes to the progress object inside `calistirici_`, so it must have
// ended before the form's parts are destroyed.
HesapFormu::~HesapFormu() {
  if (calistirici_) {
    calistirici_->durdur();
    calistirici_->bekle();
  }
}

void HesapFormu::duzenKur(QLayout* sag) {
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);
  auto* sol = new QVBoxLayout;
  sol->addWidget(kisiler_->izgaraCercevesi(), 1);
  auto* secim = new QHBoxLayout;
  secim->addWidget(kisiler_->aralikCercevesi());
  secim->addWidget(kisiler_->isaretCercevesi());
  secim->addStretch(1);
  sol->addLayout(secim);
  ust->addLayout(sol, 1);
  ust->addLayout(sag);
  ana->addWidget(ilerleme_);
}

QPushButton* HesapFormu::cikisDugmesi(const QString& ad, const QString& yazi) {
  cikis_ = new QPushButton(yazi, this);
  cikis_->setObjectName(ad);
  cikis_->setAutoDefault(false);
  calistirici_ = new HesapCalistirici(this, cikis_, ilerleme_);
  connect(cikis_, &QPushButton::clicked, this, [this] {
    // durdur() is true when a run was in progress; that click is used up by the stop request, and
    // a later one closes the window.
    if (calistirici_->durdur()) return;  // "Durdur": the run stops after the person in hand
    close();
  });
  return cikis_;
}

void HesapFormu::kalemPaneliYap(const QList<QWidget*>& anaAlan) {
  kalemler_ = new KalemPaneli(this, anaAlan, kisiler_->izgara());
}

bool HesapFormu::yazmaHakki() { return davranis_->requireWriteRight(); }

bool HesapFormu::calisiyor() const { return calistirici_ && calistirici_->calisiyor(); }

void HesapFormu::bekle() {
  if (calistirici_) calistirici_->bekle();
}

// Counts the ticked persons who also have corrected rows in the month: with corrections for 3, 7
// and 9 and ticks on 3, 9 and 12 the question says 2. Without a match the run goes on unasked.
bool HesapFormu::duzeltmeleriSor(const MaasHesabi::HesapIstegi& istek) {
  const QString tablo = istek.tur == Hesaplama::HesapTuru::Kistel ? QStringLiteral("Personel_Kistel")
                                                                   : QStringLiteral("Personel_Aylik_Hesap");
  QList<qint32> duzeltilmis;
  // When the marks cannot be read the answer is false, so the run does not start and no correction
  // is overwritten unasked.
  if (!komutlar_.calistir(QStringLiteral("Cmd_Hesap_Click"),
                          [&] { duzeltilmis = HesapSonuclari::DuzeltilmisKisiler(durum().donem, tablo, istek.ay); }))
    return false;
  int sayi = 0;
  for (const MaasHesabi::HesapKisisi& k : istek.kisiler)
    if (duzeltilmis.contains(k.no)) ++sayi;
  if (sayi == 0) return true;
  mvx::ui::MessageRequest r;
  r.text = QStringLiteral("İşaretli personelden %1 kişinin hesap sonucunda elle yapılmış düzeltmeler var.\n"
                          "Yeniden hesaplanınca bu düzeltmeler kaybolacak. Hesaba devam etmek istiyor musunuz?")
               .arg(sayi);
  r.title = kSoruBasligi;
  r.icon = mvx::ui::Icon::Question;
  r.buttons = mvx::ui::Buttons::YesNo;
  r.defaultAnswer = mvx::ui::Answer::No;
  return mvx::ui::showMessage(r, this) == mvx::ui::Answer::Yes;
}

void HesapFormu::hesapBaslat(MaasHesabi::HesapIstegi istek, std::function<void(const Donem&)> hazirlandi,
                             std::function<void(const MaasHesabi::HesapRaporu&)> bitti,
                             std::function<void(const Donem&)> once) {
  if (!duzeltmeleriSor(istek)) return;
  if (istek.tur == Hesaplama::HesapTuru::Normal) istek.terfiHesaplayici = MaasHesabi::TerfiHesaplayiciYap();
  // The load belonging to the grid's person numbers goes along, unless the screen has already set
  // one.
  if (!istek.yukleme) istek.yukleme = kisiler_->yukleme();
  istek.ayYuklendi = std::move(hazirlandi);
  // Shared by both steps below: the work fills the report on its thread, and the closing step
  // reads it after the work has ended.
  auto rapor = std::make_shared<MaasHesabi::HesapRaporu>();
  const Donem donem = durum().donem;
  mvx::arkaplan::EsZamanliIlerleme* ilerleme = &calistirici_->ilerleme();
  calistirici_->baslat(
      QStringLiteral("Cmd_Hesap_Click"),
      [donem, istek, rapor, ilerleme, once] {
        mvx::arkaplan::KendiBaglantilari b(donem);
        // `once` gets the run's own period, with the connections made for this thread, not the
        // window's.
        if (once) once(b.donem());
        *rapor = MaasHesabi::Hesapla(b.donem(), istek, *ilerleme);
      },
      [this, rapor, bitti] {
        // A refused run shows its reason instead of the report. `bitti` is called in either case,
        // so it has to look at `red` itself.
        if (!rapor->red.isEmpty()) {
          mvx::ui::MessageRequest r;
          r.text = rapor->red;
          mvx::ui::showMessage(r, this);
        } else {
          RaporGoster(MaasHesabi::RaporMetni(*rapor), this);
        }
        if (bitti) bitti(*rapor);
      });
}

// Counts first, asks with that count and the names, and deletes after a Yes. The closing box gives
// the number from the deletion itself, which can differ from the count asked about.
void HesapFormu::iptalBaslat(const HesapIptali::Secim& secim, const QString& soru, const QString& bitis) {
  QList<qint32> nolar;
  QStringList adlar, kimler;
  for (const MaasHesabi::HesapKisisi& k : kisiler_->isaretliKisiler())
    nolar << k.no, adlar << k.ad, kimler << QStringLiteral("%1 - %2").arg(k.no).arg(k.ad.simplified());
  HesapIptali::Sayilar sayi;
  if (!komutlar_.calistir(QStringLiteral("cmdHesapSil_Click"), [&] { sayi = HesapIptali::Say(durum().donem, secim, nolar); }))
    return;
  // Terfi marks alone are reason enough to go on; the question then gives 0 as the number of
  // results.
  if (sayi.hesap() == 0 && sayi.terfiIsareti == 0) {
    mvx::ui::info(QStringLiteral("İşaretli personelin silinecek hesabı bulunamadı."), QStringLiteral("Bilgi"), this);
    return;
  }
  mvx::ui::MessageRequest r;
  r.text = SilmeSorusu(soru, sayi.hesap(), kimler);
  r.title = kSoruBasligi;
  r.icon = mvx::ui::Icon::Question;
  r.buttons = mvx::ui::Buttons::YesNo;
  r.defaultAnswer = mvx::ui::Answer::No;
  if (mvx::ui::showMessage(r, this) != mvx::ui::Answer::Yes) return;
  auto silinen = std::make_shared<HesapIptali::Sayilar>();
  const Donem donem = durum().donem;
  mvx::arkaplan::EsZamanliIlerleme* ilerleme = &calistirici_->ilerleme();
  calistirici_->baslat(
      QStringLiteral("cmdHesapSil_Click"),
      [donem, secim, yukleme = kisiler_->yukleme(), nolar, adlar, silinen, ilerleme] {
        mvx::arkaplan::KendiBaglantilari b(donem);
        *silinen = HesapIptali::IptalEt(b.donem(), secim, yukleme, nolar, *ilerleme, adlar);
      },
      [this, silinen, bitis] {
        // Persons passed over turn the closing box into a warning that lists them.
        if (silinen->gecilenler.isEmpty())
          mvx::ui::info(SilmeBitti(silinen->hesap(), bitis), QStringLiteral("Bilgi"), this);
        else
          mvx::ui::warning(SilmeBitti(silinen->hesap(), bitis, silinen->gecilenler), QStringLiteral("UYARI"), this);
      });
}

// Takes the month and day values from `sablon` and replaces the person, opener and run kind with
// this screen's own. Rows count from 1; a row outside the grid or an unregistered results screen
// does nothing.
void HesapFormu::sonucAc(int satir, const SonucIstegi& sablon) {
  const mvx::grid::Sheet& t = kisiler_->tablo();
  if (satir < 1 || satir > t.maxRows() || !Ekranlar::Kayitli(kSonucEkrani)) return;
  SonucIstegi i = sablon;
  i.kisiNo = qint32(t.text(satir, KisiSecimi::kNo).trimmed().toLongLong());
  i.adSoyad = t.text(satir, KisiSecimi::kAd);
  i.acanForm = objectName();
  i.tur = tur_;
  acici_.ac(kSonucEkrani, SonucOzellikleri(i, kisiler_), true);
}

void HesapFormu::closeEvent(QCloseEvent* event) {
  // During a run the close is refused here but remembered by the runner, which closes the window
  // once the run has stopped.
  if (calistirici_ && !calistirici_->kapanabilir()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void HesapFormu::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The flag is added to the present state, so other window state flags are kept.
  setWindowState(windowState() | Qt::WindowMaximized);
}

}  // namespace HesapEkrani
