#ifndef SINGLETON_H
#define SINGLETON_H

#include <memory>

// One process-wide object of T, made by the first instance() call and deleted
// at program exit. The creation takes no lock: the first call has to happen
// before a second thread can reach it.
template <typename T>
class Singleton
{
public:
    static T *instance()
    {
        if (!m_instance)
            m_instance.reset(new T);
        return m_instance.get();
    }

    Singleton() = delete;

private:
    static std::unique_ptr<T> m_instance;
};

template <typename T>
std::unique_ptr<T> Singleton<T>::m_instance;

#endif
