/*
 * Holds a page's name, which starts out as "Scene".
 */
#include "classBase/SceneBase/SceneBase.h"

SceneBase::SceneBase() : QObject(nullptr), m_sceneName(QStringLiteral("Scene")) {}

SceneBase::~SceneBase() = default;

QString SceneBase::sceneName()
{
    return m_sceneName;
}
