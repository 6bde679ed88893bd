/*
 * Runs one job over all ticked institutions from a single dialog. The ticked grid rows become a
 * list, a worker started by the runner goes through it, and a database that has to be prepared is
 * prepared on the window's thread by a queued call whose answer the worker waits for. Results
 * gather in a shared report that the finishing callback reads once the work is over. Deletion
 * takes this path twice, first to count and then, after a Yes, to delete. The worker holds plain
 * pointers into the runner, so the runner has to outlive the work.
 */
#include "runs/ekran/KurumHesapFormu.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <future>
#include <memory>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "runs/HesapIptali.h"
#include "runs/ekran/HesapFormu.h"

namespace HesapEkrani {

// secim_ is built over kurumlar_, so kurumlar_ has to stay declared before it in the class.
// kalemler_ is not created here and stays null until a derived screen sets it.
KurumHesapFormu::KurumHesapFormu(const EkranIstegi& istek, const QString& formAdi, const QString& baslik,
                                 QWidget* parent)
    : QDialog(parent ? parent : istek.sahip),
      haklar_(istek.haklar),
      komutlar_(this),
      acici_(this, istek.haklar, formAdi),
      kurumlar_(0, 3),
      secim_(kurumlar_, 3) {
  setObjectName(formAdi);
  setWindowTitle(genelmodule::FormCaption(baslik));

  mvx::liste::KurumSecimAyarlari kurumAyarlari;
  kurumAyarlari.cerceveAdi = QStringLiteral("fraKurum");
  kurumAyarlari.yerlesim = mvx::liste::KurumSecimAyarlari::Yerlesim::DugmelerAyri;
  kurumAyarlari.kutuHanesi = 6;
  kurumAyarlari.gorunurSatir = 12;
  kurum_ = new mvx::liste::KurumSecimCercevesi(secim_, kurumAyarlari, this);
  fraKurum_ = kurum_;
  vspKurumlar_ = kurum_->izgara();

  fraIsaret_ = new QGroupBox(this);
  fraIsaret_->setObjectName(QStringLiteral("fraIsaret"));
  auto* i = new QHBoxLayout(fraIsaret_);
  // With the layout DugmelerAyri the tick buttons are placed by this form, in a frame of their
  // own.
  i->addWidget(kurum_->isaretliDugmesi());
  i->addWidget(kurum_->isaretsizDugmesi());

  ilerleme_ = new IlerlemeCercevesi(true, this);
  cikis_ = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
  cikis_->setObjectName(QStringLiteral("Cmd_Cikis"));
  // Push buttons in a QDialog are auto-default unless told otherwise, so without this Enter could
  // press the exit button.
  cikis_->setAutoDefault(false);
  calistirici_ = new HesapCalistirici(this, cikis_, ilerleme_);
  // While a run is on, the button asks it to stop and the window stays open; only when durdur()
  // returns false does the click close the window.
  connect(cikis_, &QPushButton::clicked, this, [this] {
    if (calistirici_->durdur()) return;
    close();
  });

  // The rows are loaded before yenile(), so that the frame is refreshed with the institutions
  // already in the sheet.
  komutlar_.calistir(QStringLiteral("KurumYukle"), [this] { KurumlariDoldur(durum().SabitDb, kurumlar_); });
  secim_.setSiralanabilirSonSutun(3);
  kurum_->yenile();

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  // Escape closes an open items panel first and otherwise acts as the exit button, so it can stop
  // a run too. The null test covers screens without a panel.
  davranis_->setEscapeHandler([this] {
    if (kalemler_ && kalemler_->acik())
      kalemler_->kapat();
    else
      cikis_->click();
  });
}

// The order matters: the stop is asked for first, so that the wait is not for the whole run. The
// wait keeps the runner's job and progress objects alive until the worker has let go of them.
KurumHesapFormu::~KurumHesapFormu() {
  calistirici_->durdur();
  calistirici_->bekle();
}

void KurumHesapFormu::bekle() { calistirici_->bekle(); }

bool KurumHesapFormu::yazmaHakki() { return davranis_->requireWriteRight(); }

// A set number is held between 1 and the number of institutions: a setting of 4 gives 2 threads
// for 2 institutions, and still 1 for an empty list.
int KurumHesapFormu::isParcacigiSayisi(int kurumSayisi) const {
  if (isParcaciklari_ <= 0) return MaasHesabi::KurumIsParcacigiSayisi(kurumSayisi);
  return std::max(1, std::min(isParcaciklari_, kurumSayisi));
}

QList<MaasHesabi::Kurum> KurumHesapFormu::isaretliKurumlar() const {
  QList<MaasHesabi::Kurum> s;
  for (const mvx::liste::KurumDongusu::Kurum& k : kurum_->kural().isaretliKurumlar()) s << MaasHesabi::Kurum{k.no, k.ad, k.kimlik};
  return s;
}

// Wraps the step for one institution in the standard loop KurumlarIcin and hands it to the other
// overload, which does the threading and the preparation of databases.
void KurumHesapFormu::kurumlarIcinBaslat(const QString& rutin, MaasHesabi::KurumAdimi adim,
                                         std::function<void(const MaasHesabi::TopluRapor&)> bitince,
                                         MaasHesabi::KurumSayaci sayac) {
  kurumlarIcinBaslat(
      rutin,
      [adim, sayac](const Donem& secili, const QList<MaasHesabi::Kurum>& kurumlar,
                    const MaasHesabi::KurumHazirlayici& hazirla, mvx::liste::ListeIlerleme& ilerleme,
                    const MaasHesabi::HazirMi& hazirMi) {
        return MaasHesabi::KurumlarIcin(secili, kurumlar, hazirla, adim, ilerleme, sayac, hazirMi);
      },
      std::move(bitince));
}

// The period and the ticked list are copied here, on the window's thread, so the worker never
// reads the grid and later ticks do not change a run under way.
void KurumHesapFormu::kurumlarIcinBaslat(const QString& rutin, KurumDongusu calistir,
                                         std::function<void(const MaasHesabi::TopluRapor&)> bitince) {
  const Donem secili = durum().donem;
  const QList<MaasHesabi::Kurum> kurumlar = isaretliKurumlar();
  // A database that needs nothing of the opening check is opened by the run alone; the others are
  // checked on this window's thread first. Without an opening check every database is ready.
  const genelmodule::VeritabaniKancalari& kancalar = genelmodule::Kancalar();
  // An empty hazirMi has a meaning further down: no database can be told to be ready beforehand,
  // so the next institution is prepared in advance.
  MaasHesabi::HazirMi hazirMi = kancalar.guncel;
  if (!kancalar.acilisKontrolu) hazirMi = [](const mvx::db::Database&, int) { return true; };
  // Shared by the work, which fills it, and the finishing callback, which reads it; both outlive
  // this method.
  auto rapor = std::make_shared<MaasHesabi::TopluRapor>();
  mvx::arkaplan::ArkaPlanIsi* is = &calistirici_->is();
  mvx::arkaplan::EsZamanliIlerleme* ilerleme = &calistirici_->ilerleme();
  calistirici_->baslat(
      rutin,
      [secili, kurumlar, calistir, rapor, is, ilerleme, hazirMi] {
        mvx::arkaplan::KendiBaglantilari b(secili);
        // An institution's database is checked (and brought to the current layout) on the
        // window's thread, as every opening of a payroll database is. When every database goes
        // through it, the next institution's is made ready there while the run works on this one.
        // A loop on several threads asks from each of them, one at a time.
        using Sonuc = std::shared_future<std::optional<QString>>;
        // Preparations asked for and not yet collected, by institution number. Every access is
        // made under hazirlikKilidi.
        QHash<int, Sonuc> hazirliklar;
        QMutex hazirlikKilidi;
        // Queues the preparation and returns at once with a future; the work itself starts when
        // the window's thread gets back to its event loop. The promise sits in a shared_ptr
        // because it has to outlive this call inside the queued function.
        const auto iste = [is, secili](const MaasHesabi::Kurum& kurum) {
          auto soz = std::make_shared<std::promise<std::optional<QString>>>();
          Sonuc sonuc = soz->get_future().share();
          QMetaObject::invokeMethod(is, [soz, secili, kurum] {
            try {
              soz->set_value(MaasHesabi::KurumVeritabaniHazirla(secili, kurum));
            } catch (...) {
              // An exception must not escape into the event loop. It is carried by the future and
              // thrown again in the worker, at get().
              soz->set_exception(std::current_exception());
            }
          }, Qt::QueuedConnection);
          return sonuc;
        };
        const MaasHesabi::KurumHazirlayici hazirla = [&](const Donem&, const MaasHesabi::Kurum& kurum) {
          Sonuc sonuc;
          {
            // The lock covers the bookkeeping only. Waiting for the result happens after it is
            // released, so other threads can ask for their institutions meanwhile.
            QMutexLocker k(&hazirlikKilidi);
            if (!hazirliklar.contains(kurum.no)) hazirliklar.insert(kurum.no, iste(kurum));
            const qsizetype sira = kurumlar.indexOf(kurum);
            // With institutions 5, 8 and 12, asking for 5 queues 5 and 8; asking for 8 then finds
            // it queued and adds 12; asking for 12 adds nothing, being the last. An institution
            // not in the list has index -1 and queues no follower.
            if (!hazirMi && sira >= 0 && sira + 1 < kurumlar.size() && !hazirliklar.contains(kurumlar.at(sira + 1).no))
              hazirliklar.insert(kurumlar.at(sira + 1).no, iste(kurumlar.at(sira + 1)));
            // Taking the entry out means that a later request for the same institution prepares it
            // afresh.
            sonuc = hazirliklar.take(kurum.no);
          }
          return sonuc.get();
        };
        *rapor = calistir(b.donem(), kurumlar, hazirla, *ilerleme, hazirMi);
      },
      [rapor, bitince] { bitince(*rapor); });
}

void KurumHesapFormu::sonuclariSil(int ay, const QString& soru) {
  if (calisiyor() || !yazmaHakki()) return;
  if (isaretliKurumlar().isEmpty()) return;
  HesapIptali::Secim s;
  s.ay = ay;
  s.terfiIsaretleri = false;  // the month's results only: the personnel rows keep their promotion marks
  // Month indexes from 13 up are difference periods and go into farkAylari; lower ones are the
  // normal result of the month.
  if (ay >= 13)
    s.farkAylari = {ay};
  else
    s.normal = true;
  // Steps may run on several threads at once, hence the lock. Counts are kept by institution
  // number, so counting one again replaces its figure instead of adding to it.
  auto sayilar = std::make_shared<QHash<int, qint64>>();
  auto kilit = std::make_shared<QMutex>();
  kurumlarIcinBaslat(
      QStringLiteral("cmdHesapSil_Click"),
      [s, sayilar, kilit](const Donem& d, mvx::liste::ListeIlerleme&) {
        const qint64 n = HesapIptali::Say(d, s, {}, true).hesap();
        QMutexLocker k(kilit.get());
        sayilar->insert(d.KurumNo, n);
        return MaasHesabi::HesapRaporu{};
      },
      [this, s, soru, sayilar](const MaasHesabi::TopluRapor& sayim) {
        qint64 toplam = 0;
        for (qint64 n : *sayilar) toplam += n;
        // The report's notes are added even when nothing was found, so that an institution with
        // something to report is not taken for an empty one.
        if (toplam == 0) {
          QString metin = QStringLiteral("İşaretli kurumlarda silinecek hesap bulunamadı.");
          const QString notlar = MaasHesabi::TopluRaporMetni(sayim);
          if (!notlar.isEmpty()) metin += u'\n' + notlar;
          mvx::ui::info(metin, QStringLiteral("Bilgi"), this);
          return;
        }
        mvx::ui::MessageRequest r;
        r.text = SilmeSorusu(soru, toplam);
        r.title = kSoruBasligi;
        r.icon = mvx::ui::Icon::Question;
        r.buttons = mvx::ui::Buttons::YesNo;
        r.defaultAnswer = mvx::ui::Answer::No;
        if (mvx::ui::showMessage(r, this) != mvx::ui::Answer::Yes) return;
        auto silinen = std::make_shared<qint64>(0);
        auto kilit = std::make_shared<QMutex>();
        // The second run starts only from the first one's finishing callback and after a Yes; the
        // totals here are new and separate from the counts.
        kurumlarIcinBaslat(
              QStringLiteral("cmdHesapSil_Click"),
              [s, silinen, kilit](const Donem& d, mvx::liste::ListeIlerleme& ilerleme) {
                const qint64 n = HesapIptali::IptalEt(d, s, {}, {}, ilerleme, {}, true).hesap();
                QMutexLocker k(kilit.get());
                *silinen += n;
                return MaasHesabi::HesapRaporu{};
              },
              [this, silinen](const MaasHesabi::TopluRapor& rapor) {
                QString metin = SilmeBitti(*silinen);
                const QString notlar = MaasHesabi::TopluRaporMetni(rapor);
                if (!notlar.isEmpty()) metin += u'\n' + notlar;
                mvx::ui::info(metin, QStringLiteral("Bilgi"), this);
              });
      });
}

// False stands both for a No and for a failed query, so the caller does not start the run in
// either case. Without corrected results no question is asked.
bool KurumHesapFormu::duzeltmeleriSor(Hesaplama::HesapTuru tur, int ay, int esasAy) {
  QList<MaasHesabi::KurumDuzeltmeleri> duzeltmeler;
  if (!komutlar_.calistir(QStringLiteral("Cmd_Hesap_Click"), [&] {
        duzeltmeler = MaasHesabi::DuzeltilmisSonuclar(durum().donem, isaretliKurumlar(), tur, ay, esasAy);
      }))
    return false;
  if (duzeltmeler.isEmpty()) return true;
  mvx::ui::MessageRequest r;
  r.text = MaasHesabi::DuzeltmeSorusu(duzeltmeler);
  r.title = kSoruBasligi;
  r.icon = mvx::ui::Icon::Question;
  r.buttons = mvx::ui::Buttons::YesNo;
  r.defaultAnswer = mvx::ui::Answer::No;
  return mvx::ui::showMessage(r, this) == mvx::ui::Answer::Yes;
}

// Ignoring the event keeps the window, and with it the runner, in place as long as the runner does
// not allow closing.
void KurumHesapFormu::closeEvent(QCloseEvent* event) {
  if (!calistirici_->kapanabilir()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void KurumHesapFormu::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The flag is added to the present state, so other window states are kept.
  setWindowState(windowState() | Qt::WindowMaximized);
}

}  // namespace HesapEkrani
