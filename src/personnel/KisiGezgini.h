#pragma once
// Stepping through the persons of a list from a detail screen: the personnel entry form (or any
// screen that owns a person list) hands its navigator to the detail screens it opens, so that they
// move through that list's persons and always know whose data they show. Nothing is handed over
// through the program state.
//
// A screen of another subsystem receives it in EkranIstegi::ozellikler under kKisiGezginiOzelligi
// (a QObject*); without one its previous/next buttons stay disabled.

#include <QObject>
#include <QString>

namespace Personel {

inline const QString kKisiGezginiOzelligi = QStringLiteral("KisiGezgini");
inline const QString kPersonelNoOzelligi = QStringLiteral("PerNo");

class KisiGezgini : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // Moves to the next (previous) person; it may ask about the list owner's own unsaved changes.
  // False when it did not move (at the end of the list, or the user cancelled).
  virtual bool sonraki() = 0;
  virtual bool onceki() = 0;
  // The person now shown by the owner; 0 when none.
  virtual int siraNo() const = 0;
  virtual QString ad() const = 0;
  virtual QString soyad() const = 0;
};

}  // namespace Personel
