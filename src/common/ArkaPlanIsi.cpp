#include "common/ArkaPlanIsi.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutexLocker>

#include "platform/db/Database.h"

namespace mvx::arkaplan {

// ---- KendiBaglantilari ----

QString KendiBaglantilari::baglantiAdi(const QString& ad) {
  return QStringLiteral("%1-%2").arg(ad).arg(quintptr(QThread::currentThreadId()), 0, 16);
}

KendiBaglantilari::KendiBaglantilari(const Donem& donem) : donem_(donem) {
  const QString sabit = baglantiAdi(QStringLiteral("SabitDb"));
  const QString bordro = baglantiAdi(QStringLiteral("BordroDb"));
  try {
    if (donem.SabitDb.isOpen()) donem_.SabitDb = mvx::db::Database::open(sabit, donem.SabitDb.filePath());
    donem_.BordroDb = mvx::db::Database::open(bordro, donem.BordroDb.filePath());
  } catch (...) {
    mvx::db::Database::close(sabit);
    mvx::db::Database::close(bordro);
    throw;
  }
}

KendiBaglantilari::~KendiBaglantilari() {
  if (donem_.BordroDb.isOpen()) mvx::db::Database::close(donem_.BordroDb.connectionName());
  if (donem_.SabitDb.isOpen()) mvx::db::Database::close(donem_.SabitDb.connectionName());
}

// ---- EsZamanliIlerleme ----

void EsZamanliIlerleme::kisi(const QString& metin, double oran) {
  QMutexLocker k(&kilit_);
  durum_.kisiMetni = metin;
  durum_.kisiOrani = oran;
  durum_.kisiSayisi = -1;
}

void EsZamanliIlerleme::kurum(const QString& metin, double oran) {
  QMutexLocker k(&kilit_);
  durum_.kurumMetni = metin;
  durum_.kurumOrani = oran;
  durum_.kurumSayisi = -1;
}

void EsZamanliIlerleme::secim(const QString& metin, double oran) {
  QMutexLocker k(&kilit_);
  durum_.secimMetni = metin;
  durum_.secimOrani = oran;
  durum_.secimSayisi = -1;
}

void EsZamanliIlerleme::sayim(Cubuk cubuk, const QString& metin, int sayi) {
  QMutexLocker k(&kilit_);
  switch (cubuk) {
    case Cubuk::Kurum: durum_.kurumMetni = metin, durum_.kurumOrani = 0, durum_.kurumSayisi = sayi; break;
    case Cubuk::Secim: durum_.secimMetni = metin, durum_.secimOrani = 0, durum_.secimSayisi = sayi; break;
    case Cubuk::Kisi: durum_.kisiMetni = metin, durum_.kisiOrani = 0, durum_.kisiSayisi = sayi; break;
  }
}

void EsZamanliIlerleme::bekleme(const QString& metin) {
  QMutexLocker k(&kilit_);
  durum_.beklemeMetni = metin;
}

void EsZamanliIlerleme::sifirla() {
  QMutexLocker k(&kilit_);
  durum_ = {};
  durdur_.store(0);
}

EsZamanliIlerleme::Durum EsZamanliIlerleme::anlik() const {
  QMutexLocker k(&kilit_);
  return durum_;
}

// ---- ArkaPlanIsi ----

ArkaPlanIsi::ArkaPlanIsi(QObject* parent) : QObject(parent) {}

ArkaPlanIsi::~ArkaPlanIsi() {
  // The work may be waiting for this thread (arayuzdeCalistir): keep serving it until it ends.
  if (thread_) bekle();
}

bool ArkaPlanIsi::baslat(std::function<void()> is) {
  if (thread_) return false;
  hata_ = nullptr;
  thread_ = QThread::create([this, is = std::move(is)] {
    try {
      is();
    } catch (...) {
      hata_ = std::current_exception();
    }
  });
  connect(thread_, &QThread::finished, this, &ArkaPlanIsi::tamamlandi, Qt::QueuedConnection);
  thread_->start();
  return true;
}

void ArkaPlanIsi::tamamlandi() {
  if (!thread_) return;
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  emit bitti();
}

void ArkaPlanIsi::bekle() {
  if (!thread_) return;
  QEventLoop dongu;
  connect(this, &ArkaPlanIsi::bitti, &dongu, &QEventLoop::quit);
  if (thread_) dongu.exec();
}

void ArkaPlanIsi::hataVarsaAt() const {
  if (hata_) std::rethrow_exception(hata_);
}

void ArkaPlanIsi::arayuzdeCalistir(const std::function<void()>& f) {
  if (QThread::currentThread() == thread()) {
    f();
    return;
  }
  std::exception_ptr hata;
  QMetaObject::invokeMethod(
      this,
      [&] {
        try {
          f();
        } catch (...) {
          hata = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (hata) std::rethrow_exception(hata);
}

}  // namespace mvx::arkaplan
