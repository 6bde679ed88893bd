#pragma once
// The family status notice (arAileDurumuBildirimi, "AİLE DURUMU BİLDİRİMİ", EK:1) and the family
// allowance notice (arAileYardimBildirimi, "AİLE YARDIM BİLDİRİMİ") of one person. Both print
// what is stored: the person's month row and the relatives saved in Akrabalar (a child is a
// relative "1-Çocuğu", the spouse "2-Eşi"); the relatives form saves before it prints.
//
// The spouse's work has one rule for every document (EsIsDurumuBul): nothing is marked for an
// unmarried person or a spouse status 0; status 1 is "not working", 2 and 3 "working". A retired
// or self-employed spouse (status 4) is "working" on the family status notice and "not working" on
// Form 1, as each document is read; the allowance notice marks it in its box "Emekli".

#include <QDate>
#include <QList>
#include <QString>
#include <array>

#include "common/Donem.h"
#include "personnel/Akrabalar.h"
#include "platform/report/Report.h"

namespace Personel {

enum class EsIsDurumu { Yok, Calisiyor, Calismiyor };
// `emekliEs`: what the document marks for a retired or self-employed spouse (status 4).
EsIsDurumu EsIsDurumuBul(const QString& medeniHal, int esDurumu, EsIsDurumu emekliEs);

struct AileBildirimi {
  bool kisiVar = false;
  QString tcVergiNo;  // "<identity> / <tax number>", the tax number alone without an identity
  QString adSoyad, sicilNo, gorevi;
  QString medeniHal;
  int esDurumu = 0;
  QString esAdSoyad, esGelirAciklama;
  bool esGeliriVar = false, esGeliriYok = false;
  QList<Akraba> cocuklar;
  QString ayYil;      // "MART/2024"
  QString daire;      // the institution's name
  QString saymanlik;  // Sb_Kurum_Saymanlik_Adi of the month
  std::array<QString, 3> onay;  // lines 1..3 of the first approval block
  QDate tarih;        // the date printed on the status notice
};

// Gathers the notices' data of person `siraNo` in month donem.Ay from the stored tables; the
// approval lines of the list `listeAdi`.
AileBildirimi AileBildirimiHazirla(const Donem& donem, int siraNo, const QString& listeAdi, const QDate& bugun);

class arAileDurumuBildirimi : public rpt::Report {
  Q_OBJECT
 public:
  explicit arAileDurumuBildirimi(AileBildirimi veri, int raporAyi, QObject* parent = nullptr);
  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override { requestMaximized(); }

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  AileBildirimi veri_;
  int raporAyi_;
  int satir_ = 0;
};

class arAileYardimBildirimi : public rpt::Report {
  Q_OBJECT
 public:
  explicit arAileYardimBildirimi(AileBildirimi veri, int raporAyi, QObject* parent = nullptr);
  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override { requestMaximized(); }

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  AileBildirimi veri_;
  int raporAyi_;
  int satir_ = 0;
};

}  // namespace Personel
