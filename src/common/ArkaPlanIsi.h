#pragma once
// Long work of the run screens on a thread of its own: the window stays alive, shows the progress
// and collects the result when the work ends.
//
//   ArkaPlanIsi is(this);
//   connect(&is, &ArkaPlanIsi::bitti, this, [&] { ... is.hataVarsaAt(); ... });
//   is.baslat([donem, istek, &ilerleme] {
//     KendiBaglantilari b(donem);                 // connections of the worker's own
//     rapor = MaasHesabi::Hesapla(b.donem(), istek, ilerleme);
//   });
//
// The work must not touch the program state (durum()), widgets or message boxes: it receives
// the period as a value and opens its own connections to the period's databases
// (KendiBaglantilari), reports through a thread-safe progress (EsZamanliIlerleme) and learns
// there that the user asked it to stop. What it needs of the user-interface thread it asks through
// arayuzdeCalistir, which runs a function there and waits for it.

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <atomic>
#include <exception>
#include <functional>

#include "common/Donem.h"
#include "common/ListeIlerleme.h"

namespace mvx::arkaplan {

// The period with its payroll and shared databases opened again, under connection names of the
// calling thread's own; closed again when it goes. The month-bound objects are shared (they are
// read only).
class KendiBaglantilari {
 public:
  explicit KendiBaglantilari(const Donem& donem);
  ~KendiBaglantilari();
  KendiBaglantilari(const KendiBaglantilari&) = delete;
  KendiBaglantilari& operator=(const KendiBaglantilari&) = delete;

  const Donem& donem() const { return donem_; }
  // A connection name no other thread uses: "<ad>-<thread>".
  static QString baglantiAdi(const QString& ad);

 private:
  Donem donem_;
};

// The progress of a run on another thread: the work writes, the window reads what is there when
// it repaints (anlik), and asks the work to stop (durdur).
class EsZamanliIlerleme : public mvx::liste::ListeIlerleme {
 public:
  struct Durum {
    QString kisiMetni, kurumMetni, secimMetni;
    double kisiOrani = 0, kurumOrani = 0, secimOrani = 0;
    // The count a bar in count mode shows (-1: the bar shows the share).
    int kisiSayisi = -1, kurumSayisi = -1, secimSayisi = -1;
    QString beklemeMetni;  // what the run waits for, while it waits
  };
  void kisi(const QString& metin, double oran) override;
  void kurum(const QString& metin, double oran) override;
  void secim(const QString& metin, double oran) override;
  void sayim(Cubuk cubuk, const QString& metin, int sayi) override;
  void bekleme(const QString& metin) override;
  bool iptalIstendi() const override { return durdur_.load() > 0; }
  int iptalSayisi() const override { return durdur_.load(); }
  void durdur() { ++durdur_; }
  // Clears both bars, the wait and the stop requests.
  void sifirla();
  Durum anlik() const;

 private:
  mutable QMutex kilit_;
  Durum durum_;
  std::atomic<int> durdur_{0};
};

class ArkaPlanIsi : public QObject {
  Q_OBJECT
 public:
  explicit ArkaPlanIsi(QObject* parent = nullptr);
  // Waits for the work (processing the window's events meanwhile).
  ~ArkaPlanIsi() override;

  // Starts `is` on a new thread. False (and nothing starts) while the previous work runs.
  bool baslat(std::function<void()> is);
  bool calisiyor() const { return thread_ != nullptr; }
  // Returns when the work has ended and bitti was sent, processing events meanwhile.
  void bekle();
  // The error the last work ended with, if any; hataVarsaAt throws it again (on the window's
  // thread, where the command wrapper turns it into its box).
  std::exception_ptr hata() const { return hata_; }
  void hataVarsaAt() const;

  // From the work: runs `f` on the thread this object lives on and returns when it has run. On
  // that thread itself it runs at once.
  void arayuzdeCalistir(const std::function<void()>& f);

 signals:
  void bitti();

 private:
  void tamamlandi();

  QThread* thread_ = nullptr;
  std::exception_ptr hata_;
};

}  // namespace mvx::arkaplan
